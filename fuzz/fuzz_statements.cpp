// The annual balance sheet and income statement as the report and the
// summary write them: any page gives rows or nothing, the rows grow no
// faster than the cells a page can hold, and no markup of the page reaches
// them (a cell's text is written escaped, its tags dropped).
#include "FuzzCommon.h"
#include "reports/StatementRows.h"

namespace {

bool HoldsScript(const QByteArray &rows) { return rows.toLower().contains("<script"); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Setup();
    const QByteArray input = fuzz::Bytes(data, size);
    const qsizetype n = input.size();
    using StatementRows::Renderer;
    for (Renderer r : {Renderer::Report, Renderer::Summary}) {
        for (QByteArray (*rows)(QByteArray, Renderer) : {StatementRows::Balance, StatementRows::Income}) {
            const QByteArray out = rows(input, r);
            fuzz::Check(out.size() <= 300 * (n + 16), "statement rows");
            fuzz::Check(!HoldsScript(out), "page markup in the statement rows");
        }
    }
    return 0;
}
