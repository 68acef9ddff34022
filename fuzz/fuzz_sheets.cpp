// The sheet readers: any page gives a table whose cells all lie inside it,
// or a failure the frame turns into a message.
#include "FuzzCommon.h"
#include "platform/HttpPage.h"
#include "platform/Vb.h"
#include "sheets/SheetReaders.h"

#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Setup();
    const QByteArray input = fuzz::Bytes(data, size);
    using Reader = void (*)(QByteArray &, const QByteArray &, SheetFrame::SheetTable &);
    // The momentum sheet adds its explanation (about 1 KB) to what the page gives.
    const std::pair<Reader, qsizetype> readers[] = {
        {SheetReaders::ReadAIS, 0},  {SheetReaders::ReadABS, 0},     {SheetReaders::ReadIT, 0},
        {SheetReaders::ReadQR, 0},   {SheetReaders::ReadEG, 0},      {SheetReaders::ReadEH, 0},
        {SheetReaders::ReadER, 0},   {SheetReaders::ReadEC, 0},      {SheetReaders::ReadCall, 0},
        {SheetReaders::ReadPut, 0},  {SheetReaders::ReadOptions, 0}, {SheetReaders::ReadProfile, 0},
        {SheetReaders::ReadSI, 0},   {SheetReaders::ReadSplit, 0},   {SheetReaders::ReadUPH, 0},
        {SheetReaders::ReadDNH, 0},  {SheetReaders::ReadBRP, 0},     {SheetReaders::ReadNMR, 2048},
    };
    for (const auto &[read, fixedText] : readers) {
        QByteArray page = input;
        SheetFrame::SheetTable t;
        try {
            read(page, "Zeta Corp", t);
        } catch (const VbError &) {
        }
        if (!t.IsSetUp())
            continue;
        // A bracket may become a line break and a bracket: at most twice the page.
        fuzz::CheckTable(t, 2 * input.size() + 64 + fixedText);
    }
    const HttpPage::Reply reply = HttpPage::Read(input, size % 2);
    TW_FUZZ_CHECK(reply.size <= qint64(size));
    TW_FUZZ_CHECK(!reply.headEnded || reply.bodyArrived <= qint64(size));
    return 0;
}
