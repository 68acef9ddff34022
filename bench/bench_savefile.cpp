// Cache pages replaced as an Update replaces them: one page per stock and
// sheet in a folder, each taking the place of the last run's, the old
// images' removal waited for at the end. Beside it, the same bytes written
// to new files of their own (removed untimed), the least a page's save can
// cost; the two take turns and the medians are reported with their ratio.
// The pages then read as the sheets read them (whole, their kept length
// looked at) beside a plain read of the same files.
#include "Bench.h"

#include "platform/SaveFile.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <vector>

namespace {

void ReplacePages(const char *name, int pages, qsizetype least, qsizetype most)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/Cache/DataSheet");
    QDir().mkpath(folder);
    QRandomGenerator random(20261214);
    std::vector<QString> files;
    std::vector<QByteArray> images;
    for (int i = 0; i < pages; ++i) {
        files.push_back(folder + QStringLiteral("/S%1_it.Sh").arg(i));
        const qsizetype size = least + qsizetype(random.bounded(quint32(most - least + 1)));
        images.push_back(QByteArray(size, char('a' + i % 26)));
        bench::writeFile(files.back(), images.back());
    }
    constexpr int Rounds = 4;
    const auto plain = [&] {
        for (int r = 0; r < Rounds; ++r)
            for (int i = 0; i < pages; ++i)
                bench::writeFile(files[size_t(i)] + QStringLiteral(".%1").arg(r), images[size_t((i + r) % pages)]);
    };
    const auto removePlain = [&] {
        for (int r = 0; r < Rounds; ++r)
            for (int i = 0; i < pages; ++i)
                QFile::remove(files[size_t(i)] + QStringLiteral(".%1").arg(r));
    };
    const auto saved = [&] {
        for (int r = 0; r < Rounds; ++r)
            for (int i = 0; i < pages; ++i)
                SaveFile::Replace(files[size_t(i)], images[size_t((i + r) % pages)], false);
        SaveFile::Settle();
    };
    std::vector<double> plainMs, savedMs;
    for (int turn = 0; turn < 7; ++turn) {
        plainMs.push_back(bench::medianMs(1, plain));
        removePlain();
        savedMs.push_back(bench::medianMs(1, saved));
    }
    const double p = bench::median(plainMs), s = bench::median(savedMs);
    const QString head = QStringLiteral("savefile_pages.") + QLatin1String(name);
    bench::report(head + QStringLiteral(".plain"), p / (Rounds * pages) * 1000, QStringLiteral("us/page"));
    bench::report(head + QStringLiteral(".saved"), s / (Rounds * pages) * 1000, QStringLiteral("us/page"));
    bench::report(head + QStringLiteral(".ratio"), s / p, QStringLiteral("x plain"));

    qint64 sink = 0;
    const auto readPlain = [&] {
        for (int r = 0; r < Rounds; ++r)
            for (const QString &file : files) {
                QFile f(file);
                if (f.open(QIODevice::ReadOnly))
                    sink += f.readAll().size();
            }
    };
    const auto readWhole = [&] {
        for (int r = 0; r < Rounds; ++r)
            for (const QString &file : files)
                sink += SaveFile::ReadWhole(file).value_or(QByteArray()).size();
    };
    std::vector<double> plainReadMs, wholeReadMs;
    for (int turn = 0; turn < 7; ++turn) {
        plainReadMs.push_back(bench::medianMs(1, readPlain));
        wholeReadMs.push_back(bench::medianMs(1, readWhole));
    }
    const double pr = bench::median(plainReadMs), wr = bench::median(wholeReadMs);
    bench::report(head + QStringLiteral(".read_plain"), pr / (Rounds * pages) * 1000, QStringLiteral("us/page"));
    bench::report(head + QStringLiteral(".read_whole"), wr / (Rounds * pages) * 1000,
                  QStringLiteral("us/page (%1 bytes read in all)").arg(sink));
    bench::report(head + QStringLiteral(".read_ratio"), wr / pr, QStringLiteral("x plain"));
}

} // namespace

TW_BENCH(savefile_pages)
{
    // The sample site's pages, within what an old image could be kept for.
    ReplacePages("small", 120, 8 * 1024, 120 * 1024);
    // A portal's pages of over a megabyte.
    ReplacePages("large", 24, 1200 * 1024, 1500 * 1024);
}
