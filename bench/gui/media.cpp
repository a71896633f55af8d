// Media figures of kx30-bench-gui, measured in this process against the media library
// itself, on an SD card made in a temporary folder:
//   - the scan of a card with 1,000 studio files and 10 language folders of 100 files;
//   - the signature check of a 50 MB file through the library, against openssl run
//     alone on the same file in the same run;
//   - the copy of a USB stick with 10,000 pictures onto an empty SD card, through the
//     library's copy job (what fits gets a studio number, the rest is logged).
#include "mediabench.h"
#include "tempfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "mediafilescontroller.h"
#include "translationcontroller.h"
#include "videopathinfo.h"

namespace {

// Takes its own copy, so sorting leaves the caller's samples in run order. For an even count the
// upper of the two middle values is returned: 30 scans give index 15, the 16th smallest. No values
// give 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Makes the parent folders first, because opening a file for writing does not create them. An
// existing file is truncated. The result tells whether the file could be opened.
bool touch(const QString &path, const QByteArray &content = QByteArray())
{
    QDir().mkpath(path.left(path.lastIndexOf('/')));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(content);
    return true;
}

// Standard output is dropped so that openssl's messages do not mix with the printed figures, while
// its errors still reach the console. True needs a normal exit with code 0 within 120 s; a program
// that cannot be started, a crash or a signature that does not verify all give false.
bool runOpenssl(const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(QStringLiteral("openssl"), arguments);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

// A stick with 10,000 small pictures in its root, copied onto an empty SD card (its own
// system root) by one copy job. Returns the number of failures.
int runCopyBenchmark(MediaFilesController *media)
{
    constexpr int Pictures = 10000;
    TempFolder base;
    if (!base.isValid())
        return 1;
    // The caller's root has to come back on every exit after this point, because the caller goes
    // on using the media library when this returns.
    const QByteArray outerRoot = qgetenv("KX30_SYSROOT");
    qputenv("KX30_SYSROOT", base.path().toUtf8());
    const QString sd = base.path() + "/media/sd_card";
    const QString stick = base.path() + "/stick";
    QDir().mkpath(sd);
    // One block of 4096 random bytes, filled as 1024 32-bit words, serves as the content of every
    // picture from picture-00000.jpg to picture-09999.jpg.
    QByteArray picture(4096, '\0');
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(picture.data()), picture.size() / 4);
    for (int i = 0; i < Pictures; ++i) {
        if (!touch(stick + QStringLiteral("/picture-%1.jpg").arg(i, 5, 10, QLatin1Char('0')), picture)) {
            fprintf(stderr, "kx30-bench-gui: could not make the stick's pictures\n");
            qputenv("KX30_SYSROOT", outerRoot);
            return 1;
        }
    }

    auto *info = new VideoPathInfo(QStorageInfo(stick), nullptr, stick);
    QEventLoop loop;
    bool ended = false;
    // Connected before the job starts, with the loop as context, so the handler and the locals it
    // captures by reference are disconnected when the loop goes. Comparing pointers ensures that
    // only the end of this job counts as success.
    QObject::connect(media, &MediaFilesController::copyFilesFinished, &loop, [&](VideoPathInfo *vPI) {
        ended = vPI == info;
        loop.quit();
    });
    // After ten minutes the loop ends anyway; `ended` then stays false, which the figures line
    // reports and the result counts as a failure.
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    QElapsedTimer t;
    t.start();
    media->startCopyMediaFiles(info);
    loop.exec();
    const double seconds = t.nsecsElapsed() / 1e9;
    delete info;
    // The count comes from the card itself, not from the job: 8,000 files found there would print
    // 2,000 without a number.
    const int copied = QDir(sd).entryList(QDir::Files).size();
    printf("media copy of a stick with %d pictures onto an empty card: %.1f s, %d copied, %d without a free"
           " number (target < 30 s)%s\n",
           Pictures, seconds, copied, Pictures - copied, ended ? "" : " - the job did not end");
    qputenv("KX30_SYSROOT", outerRoot);
    return ended ? 0 : 1;
}

} // namespace

int runMediaBenchmark()
{
    TempFolder base;
    if (!base.isValid()) {
        fprintf(stderr, "kx30-bench-gui: no temporary folder\n");
        return 1;
    }
    // A variable that was not set gives a null array, one set to nothing an empty one; the end of
    // the function needs that difference to restore the right state.
    const QByteArray oldRoot = qgetenv("KX30_SYSROOT");
    qputenv("KX30_SYSROOT", base.path().toUtf8());
    const QString sd = base.path() + "/media/sd_card";

    // 1,000 studio files and 10 language folders of 100 maker files.
    const char *const codes[] = {"de_de", "en_gb", "nl_nl", "fr_fr", "it_it",
                                 "es_es", "pt_pt", "ru_ru", "pl_pl", "cz_cz"};
    // The number leads the name with four digits: 1 gives 0001studio-1.jpg, and each multiple of
    // three becomes a video, as in 0003studio-3.mp4.
    for (int n = 1; n <= 1000; ++n)
        touch(sd + QStringLiteral("/%1studio-%2.%3").arg(n, 4, 10, QLatin1Char('0')).arg(n).arg(n % 3 ? "jpg" : "mp4"));
    for (const char *code : codes) {
        // Each folder gets videos 1001 to 1050 and pictures 2001 to 2050, so the same numbers
        // recur in every language.
        for (int i = 0; i < 50; ++i) {
            touch(sd + QStringLiteral("/%1/%2_welcome.mp4").arg(QLatin1String(code)).arg(1001 + i));
            touch(sd + QStringLiteral("/%1/%2_cooling.jpg").arg(QLatin1String(code)).arg(2001 + i));
        }
    }

    MediaFilesController *media = MediaFilesController::getInstance();
    // Later steps count on language 0 being de_de: the scan's figures name it, and video 1099 is
    // selected from that folder.
    TranslationController::getInstance()->onSetLanguage(0);
    std::vector<double> scans;
    for (int i = 0; i < 30; ++i) {
        QElapsedTimer t;
        t.start();
        media->updateMediaModels();
        scans.push_back(t.nsecsElapsed() / 1e6);
    }
    const int custom = media->mediaModelCustom()->mediaFiles().size();
    const int maker = media->mediaModelOrvane()->mediaFiles().size() + media->mediaModel2000()->mediaFiles().size();
    printf("media scan (%d studio files, %d maker files of de_de, 10 language folders): median %.2f ms, max %.2f ms"
           " (target < 50 ms)\n",
           custom, maker, median(scans), *std::max_element(scans.begin(), scans.end()));

    // A 50 MB maker video, signed with a key pair of this run.
    const QString keys = base.path() + "/keys";
    QDir().mkpath(keys);
    // The key pair's public half is written where the library looks for its key, and openssl does
    // not create that folder itself.
    const QString publicKey = MediaFilesController::mediaPublicKeyPath();
    QDir().mkpath(publicKey.left(publicKey.lastIndexOf('/')));
    // Number 1099 lies outside the ranges used above, so no other file in this folder competes for
    // it.
    const QString video = sd + "/de_de/1099_big.mp4";
    QByteArray content(50 * 1024 * 1024, '\0');
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(content.data()), content.size() / 4);
    // The order matters, as each step reads what the one before wrote: content, private key,
    // public key derived from it, then the signature over the video. The first failure skips the
    // rest.
    if (!touch(video, content)
        || !runOpenssl({"genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256", "-out",
                        keys + "/private.pem"})
        || !runOpenssl({"pkey", "-in", keys + "/private.pem", "-pubout", "-out", publicKey})
        || !runOpenssl({"dgst", "-sha256", "-sign", keys + "/private.pem", "-out",
                        MediaFilesController::signaturePathFor(video), video})) {
        fprintf(stderr, "kx30-bench-gui: could not make the signed 50 MB file (openssl missing?)\n");
        return 1;
    }
    // The video was added after the last scan, so the models must be refreshed before its number
    // can be selected.
    media->updateMediaModels();
    media->setSelectedMediaFile(1099);
    if (media->selectedMediaFile() != video) {
        fprintf(stderr, "kx30-bench-gui: the 50 MB file is not selected\n");
        return 1;
    }

    const QStringList alone{"dgst", "-sha256", "-verify", publicKey, "-signature",
                            MediaFilesController::signaturePathFor(video), video};
    std::vector<double> opensslAlone;
    std::vector<double> library;
    int failures = 0;
    // A failed run still adds its time, so the median covers all nine rounds; the failure shows in
    // the count instead. The time includes starting the openssl process.
    auto measureAlone = [&] {
        QElapsedTimer t;
        t.start();
        if (!runOpenssl(alone))
            ++failures;
        opensslAlone.push_back(t.nsecsElapsed() / 1e6);
    };
    // An odd number of rounds gives the median a true middle value, the fifth of nine.
    for (int i = 0; i < 9; ++i) {
        // Alternating which goes first, so neither profits from the other's cache.
        if (i % 2 == 0)
            measureAlone();
        QElapsedTimer t;
        // A new loop each round takes the round's connections and timeout with it, so handlers do
        // not pile up on the shared controller.
        QEventLoop loop;
        bool verified = false;
        QObject::connect(media, &MediaFilesController::playVerifiedMediaFile, &loop, [&] {
            verified = true;
            loop.quit();
        });
        // An error and the 120 s timeout both end the wait with `verified` still false, and so
        // count as a failure.
        QObject::connect(media, &MediaFilesController::errorPlayMediaFile, &loop, [&] { loop.quit(); });
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        t.start();
        media->checkMediaFileSigning(video);
        loop.exec();
        library.push_back(t.nsecsElapsed() / 1e6);
        if (!verified)
            ++failures;
        if (i % 2 == 1)
            measureAlone();
    }
    const double a = median(opensslAlone);
    const double l = median(library);
    // The ratio is only printed: 110 ms against 100 ms gives 1.100 and just meets the target, but
    // a slower library does not change the exit status.
    printf("signature check of 50 MB: library median %.1f ms, openssl alone median %.1f ms, ratio %.3f"
           " (target <= 1.1)%s\n",
           l, a, a > 0 ? l / a : 0.0, failures ? " - some checks failed" : "");

    failures += runCopyBenchmark(media);

    media->shutdownCopyThread();
    if (oldRoot.isNull())
        qunsetenv("KX30_SYSROOT");
    else
        qputenv("KX30_SYSROOT", oldRoot);
    return failures ? 1 : 0;
}
