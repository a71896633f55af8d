// The signature check of the maker's media: the real openssl against a key pair and
// signatures made here, and a recording stand-in first on PATH for the argument list,
// a hang, a crash and a refused path.
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include "mediafilescontroller.h"
#include "mediatestsupport.h"
#include "translationcontroller.h"

namespace {
// The reason the controller is expected to give for a wrong or missing signature, a non-zero exit,
// a crash and a timeout alike. The tests decode it with QString::fromUtf8 before comparing.
const char FailedText[] = "Verifizierung der Signierung fehlgeschlagen!";
}

class MediaSignatureTest : public QObject
{
    Q_OBJECT

    MediaFilesController *media = nullptr;
    QString openssl;        // the real one
    QString keys;           // private keys of this test, outside the SD card
    // Nothing in this class puts the folder of this path on PATH. PATH has to start with it
    // already, otherwise the real openssl would be run and recordedRuns() would stay empty.
    QString fakePath;       // where the stand-in goes, first on PATH
    // Each run appends a "--run" line and then one line per argument; recordedRuns() turns that
    // back into lists.
    QString fakeArgs;       // what the stand-in recorded
    QString fakeMode;       // what the stand-in does next

    // Builds paths in the de_de folder, which initTestCase() checks to be the controller's
    // language folder.
    QString maker(const QString &name) const { return sdRoot() + "/de_de/" + name; }

    // Writes a detached SHA-256 signature to the place where the controller will look for it.
    // Without a key argument it signs with private.pem, the partner of the installed public key.
    bool sign(const QString &file, const QString &key = QString())
    {
        return run(openssl, {"dgst", "-sha256", "-sign", key.isEmpty() ? keys + "/private.pem" : key, "-out",
                             MediaFilesController::signaturePathFor(file), file});
    }

    // Selects the file's number and asks for its check, as the external display does.
    void check(const QString &file)
    {
        // The selection has to come before the check, as a result for a file that is not selected
        // is dropped and expectOneResult() would wait in vain.
        media->setSelectedMediaFile(MediaFilesController::mediumNumberOf(file));
        // Proves that the number led back to this very path. On a mismatch QCOMPARE leaves only
        // this helper, so the calling test goes on with the failure recorded and no check started.
        QCOMPARE(media->selectedMediaFile(), file);
        media->checkMediaFileSigning(file);
    }

    // Waits for one result and makes sure no second follows.
    void expectOneResult(QSignalSpy &verified, QSignalSpy &failed, bool ok, const QString &error = QString())
    {
        // Waits on the sum of both signals, so a result of the wrong kind ends the wait at once
        // instead of using up the 15 seconds. The counts are totals since the spies were made, so
        // a spy that already holds a result must be cleared before this is called again.
        QTRY_COMPARE_WITH_TIMEOUT(verified.count() + failed.count(), 1, 15000);
        // qWait keeps the event loop running, which gives a surplus second result the chance to be
        // delivered.
        QTest::qWait(300);
        QCOMPARE(verified.count() + failed.count(), 1);
        QCOMPARE(verified.count(), ok ? 1 : 0);
        // A null text, the default, means that the caller accepts any reason.
        if (!ok && !error.isNull())
            QCOMPARE(failed.first().first().toString(), error);
    }

    void installFake(const QString &mode)
    {
        // The mode file is written before the script exists, so that no run can find it absent.
        QVERIFY(makeFile(fakeMode, mode.toUtf8()));
        // With the script in place only the mode changes. The record is kept, so runs before and
        // after a second installFake() add up.
        if (QFileInfo::exists(fakePath))
            return;
        // The run is recorded before the mode takes effect, so hanging and crashing runs are
        // counted too. "exec" replaces the shell by sleep, so killing the started process ends the
        // sleep as well and leaves no child behind. A mode without a case, such as "ok", falls
        // through to exit 0.
        QVERIFY(makeFile(fakePath,
                         "#!/bin/sh\n"
                         // The mode is read before the run is recorded: a test that changes
                         // it once it sees the run cannot change what this run does.
                         "mode=\"$(cat \"" + fakeMode.toUtf8() + "\")\"\n"
                         "{ echo '--run'; printf '%s\\n' \"$@\"; } >> \"" + fakeArgs.toUtf8() + "\"\n"
                         "case \"$mode\" in\n"
                         "  hang) exec sleep 60 ;;\n"
                         "  crash) kill -SEGV $$ ;;\n"
                         "  fail) exit 1 ;;\n"
                         "esac\n"
                         "exit 0\n"));
        // The search along PATH passes over files that are not executable.
        QVERIFY(QFile::setPermissions(fakePath, QFile::permissions(fakePath) | QFile::ExeOwner));
    }

    void removeFake()
    {
        // With the script gone, the next lookup along PATH finds the real openssl again. The mode
        // file may stay, as installFake() rewrites it.
        QFile::remove(fakePath);
        QFile::remove(fakeArgs);
    }

    QList<QStringList> recordedRuns() const
    {
        // The text "--run", "dgst", "-sha256", each with its line end, becomes one run holding two
        // arguments.
        QList<QStringList> runs;
        QStringList lines = QString::fromUtf8(readFile(fakeArgs)).split('\n');
        // Just one empty entry is dropped, so an argument that was itself empty survives as an
        // empty string. An empty record splits into a single empty entry and thus yields no runs.
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();   // after the last line's end
        for (const QString &line : lines) {
            if (line == QLatin1String("--run"))
                runs.append(QStringList());
            else if (!runs.isEmpty())
                runs.last().append(line);
        }
        return runs;
    }

private slots:
    void initTestCase()
    {
        const QString testDir = qEnvironmentVariable("KX30_TEST_DIR");
        QVERIFY(!testDir.isEmpty());
        fakePath = testDir + "/bin/openssl";
        fakeArgs = testDir + "/openssl.args";
        fakeMode = testDir + "/openssl.mode";
        QFile::remove(fakePath);
        openssl = QStandardPaths::findExecutable("openssl");
        QVERIFY2(!openssl.isEmpty(), "openssl is needed (scripts/install-deps.sh)");

        keys = testDir + "/keys";
        QDir().mkpath(keys);
        // Two independent key pairs: the first signs the media, and the second supplies a valid
        // public key that does not belong to those signatures.
        QVERIFY(run(openssl, {"genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256", "-out",
                              keys + "/private.pem"}));
        QVERIFY(run(openssl, {"genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256", "-out",
                              keys + "/other.pem"}));
        const QString publicKey = MediaFilesController::mediaPublicKeyPath();
        // openssl does not create missing folders for its -out file.
        QDir().mkpath(QFileInfo(publicKey).absolutePath());
        QVERIFY(run(openssl, {"pkey", "-in", keys + "/private.pem", "-pubout", "-out", publicKey}));
        QVERIFY(run(openssl, {"pkey", "-in", keys + "/other.pem", "-pubout", "-out", keys + "/other-public.pem"}));

        wipeSdCard();
        QByteArray video(256 * 1024, '\0');
        // The step 7 is odd, so the pattern runs through all 256 byte values (3, 10, 17, ...)
        // before it repeats.
        for (int i = 0; i < video.size(); ++i)
            video[i] = char(i * 7 + 3);
        // Appending the name gives each file its own content, so the signature of one cannot fit
        // another. 1003 gets no signature below.
        for (const char *name : {"1001_intro.mp4", "1002_pic.jpg", "1003_nosig.mp4", "1004_bad.mp4", "2001_cool.mp4"})
            QVERIFY(makeFile(maker(name), video + name));
        QVERIFY(sign(maker("1001_intro.mp4")));
        QVERIFY(sign(maker("1002_pic.jpg")));
        QVERIFY(sign(maker("2001_cool.mp4")));
        QVERIFY(sign(maker("1004_bad.mp4")));
        // One byte of the medium changed after signing.
        QFile bad(maker("1004_bad.mp4"));
        // ReadWrite keeps the existing content, where WriteOnly alone would truncate the file.
        QVERIFY(bad.open(QIODevice::ReadWrite));
        // Reading moves the position to 1001, hence the second seek before writing. The byte here
        // is 1000 * 7 + 3 = 7003, modulo 256 that is 0x5B, and it becomes 0x5A.
        bad.seek(1000);
        const char byte = bad.read(1).at(0);
        bad.seek(1000);
        bad.write(QByteArray(1, char(byte ^ 0x01)));
        bad.close();
        // Medium number 1, which a later test selects in place of a maker file.
        QVERIFY(makeFile(sdRoot() + "/0001studio.mp4"));

        // The tests compare with the fixed German text, which a loaded catalogue could replace.
        TranslationController::getInstance()->setCatalogueDirectory(QStringLiteral(":/none"));
        media = MediaFilesController::getInstance();
        QCOMPARE(media->languageFolder(), sdRoot() + "/de_de");
        media->updateMediaModels();
    }

    void cleanup()
    {
        removeFake();
        // The controller outlives the test, so a limit of 700 ms would otherwise carry over to
        // checks with the real openssl.
        media->setVerifyTimeoutMs(120000);
    }

    void realOpenssl_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("verified");
        QTest::newRow("signed video") << "1001_intro.mp4" << true;
        QTest::newRow("signed picture") << "1002_pic.jpg" << true;
        QTest::newRow("signed 2001") << "2001_cool.mp4" << true;
        QTest::newRow("one byte changed") << "1004_bad.mp4" << false;
        QTest::newRow("no signature file") << "1003_nosig.mp4" << false;
    }

    void realOpenssl()
    {
        QFETCH(QString, file);
        QFETCH(bool, verified);
        QSignalSpy ok(media, &MediaFilesController::playVerifiedMediaFile);
        QSignalSpy failed(media, &MediaFilesController::errorPlayMediaFile);
        check(maker(file));
        // The text matters in the failing rows only; expectOneResult() ignores it when success is
        // expected.
        expectOneResult(ok, failed, verified, QString::fromUtf8(FailedText));
    }

    void anotherKeyDoesNotVerify()
    {
        const QString settings = QDir::cleanPath(qEnvironmentVariable("KX30_SYSROOT")) + "/etc/xdg/kx30/media.conf";
        const QString relocated = "/keys/other-public.pem";
        QVERIFY(makeFile(Kx30::platformPath(relocated), readFile(keys + "/other-public.pem")));
        // The setting holds the path as seen inside the relocated root, while the key itself was
        // written to where platformPath() maps it. The controller exists already, so the test
        // passes only if the new key is taken up without a restart.
        QVERIFY(makeFile(settings, "[signature]\npublicKey=" + relocated.toUtf8() + "\n"));
        QSignalSpy ok(media, &MediaFilesController::playVerifiedMediaFile);
        QSignalSpy failed(media, &MediaFilesController::errorPlayMediaFile);
        check(maker("1001_intro.mp4"));
        expectOneResult(ok, failed, false, QString::fromUtf8(FailedText));
        // Later tests need the matching key again. A failed comparison in expectOneResult()
        // returns only from that helper, so this line is still reached.
        QVERIFY(QFile::remove(settings));
    }

    void latestRequestWins()
    {
        QSignalSpy ok(media, &MediaFilesController::playVerifiedMediaFile);
        QSignalSpy failed(media, &MediaFilesController::errorPlayMediaFile);
        // The bad file's check is running when the good one is asked for and selected:
        // only the good file's result arrives.
        check(maker("1004_bad.mp4"));
        check(maker("1001_intro.mp4"));
        expectOneResult(ok, failed, true);

        // The other way round, the bad file's failure is the one result.
        ok.clear();
        // Only the success spy had to be cleared, as the first half left the failure spy at 0.
        // This file would verify, so a result that was not dropped would show up as a success.
        check(maker("1002_pic.jpg"));
        check(maker("1003_nosig.mp4"));
        expectOneResult(ok, failed, false, QString::fromUtf8(FailedText));
    }

    void resultOfAFileNoLongerSelectedIsDropped()
    {
        QSignalSpy ok(media, &MediaFilesController::playVerifiedMediaFile);
        QSignalSpy failed(media, &MediaFilesController::errorPlayMediaFile);
        check(maker("1004_bad.mp4"));
        // The main control chose the studio's own file meanwhile; it plays unchecked.
        media->setSelectedMediaFile(1);
        // The absence of a signal cannot be polled for, so the check gets a fixed time to finish.
        QTest::qWait(1500);
        QCOMPARE(ok.count() + failed.count(), 0);
        // A new check runs as usual.
        check(maker("1001_intro.mp4"));
        expectOneResult(ok, failed, true);
    }

    void noOpensslGivesOneError()
    {
        // PATH belongs to the whole process and decides which openssl gets started, so the old
        // value is kept for putting back.
        const QByteArray path = qgetenv("PATH");
        const QString empty = qEnvironmentVariable("KX30_TEST_DIR") + "/empty-bin";
        QDir().mkpath(empty);
        qputenv("PATH", empty.toUtf8());
        QSignalSpy ok(media, &MediaFilesController::playVerifiedMediaFile);
        QSignalSpy failed(media, &MediaFilesController::errorPlayMediaFile);
        // Must be announced before the check starts. QtTest also fails the test if the announced
        // warning does not appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("openssl could not be started"));
        check(maker("1001_intro.mp4"));
        // No text is passed, as the reason may differ from FailedText here; it just must not be
        // empty.
        expectOneResult(ok, failed, false);
        QVERIFY(!failed.first().first().toString().isEmpty());
        qputenv("PATH", path);
        // The next check runs with openssl back.
        check(maker("1001_intro.mp4"));
        // Only the success spy is polled, because the failure spy still holds the error from the
        // first half.
        QTRY_COMPARE_WITH_TIMEOUT(ok.count(), 1, 15000);
    }

    void argumentsInOrder()
    {
        installFake("ok");
        QSignalSpy ok(media, &MediaFilesController::playVerifiedMediaFile);
        QSignalSpy failed(media, &MediaFilesController::errorPlayMediaFile);
        check(maker("1001_intro.mp4"));
        expectOneResult(ok, failed, true);
        QCOMPARE(recordedRuns(), (QList<QStringList>{{"dgst", "-sha256", "-verify",
                                                      MediaFilesController::mediaPublicKeyPath(), "-signature",
                                                      maker("1001_intro.sha256"), maker("1001_intro.mp4")}}));

        // A "." in a folder does not cut the signature path; a name without "." has none.
        media->checkMediaFileSigning("/srv/card.v2/de_de/1001_intro.mp4");
        QTRY_COMPARE(recordedRuns().size(), 2);
        // Index 5 is the value after "-signature", and index 6 is the medium itself.
        QCOMPARE(recordedRuns().at(1).at(5), QStringLiteral("/srv/card.v2/de_de/1001_intro.sha256"));
        // The run is recorded before the script exits. The pause lets it end, so that the next
        // request does not meet a check still under way.
        QTest::qWait(100);
        media->checkMediaFileSigning("/srv/card.v2/de_de/1001");
        QTRY_COMPARE(recordedRuns().size(), 3);
        QCOMPARE(recordedRuns().at(2).at(5), QString());
        QCOMPARE(recordedRuns().at(2).at(6), QStringLiteral("/srv/card.v2/de_de/1001"));
        QTest::qWait(200);
        // Neither was selected: no result reached the display.
        QCOMPARE(ok.count() + failed.count(), 1);
    }

    void relativePathIsRefused_data()
    {
        QTest::addColumn<QString>("path");
        // As an argument, a path with a leading "-" could be read by openssl as an option.
        QTest::newRow("option-like") << "-out=/tmp/x";
        QTest::newRow("relative") << "de_de/1001_intro.mp4";
        QTest::newRow("empty") << "";
    }

    void relativePathIsRefused()
    {
        QFETCH(QString, path);
        installFake("ok");
        QSignalSpy ok(media, &MediaFilesController::playVerifiedMediaFile);
        QSignalSpy failed(media, &MediaFilesController::errorPlayMediaFile);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Signature check refused"));
        media->checkMediaFileSigning(path);
        QTest::qWait(300);
        QVERIFY(recordedRuns().isEmpty());
        // A refusal is reported in the log alone, not as a playback error.
        QCOMPARE(ok.count() + failed.count(), 0);
    }

    void failureModes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("exit code 1") << "fail";
        QTest::newRow("crash") << "crash";
        QTest::newRow("hang") << "hang";
    }

    void failureModes()
    {
        QFETCH(QString, mode);
        installFake(mode);
        // Far below the 60 seconds of the hanging script, so the controller's limit ends the run
        // and not the script.
        media->setVerifyTimeoutMs(700);
        QSignalSpy ok(media, &MediaFilesController::playVerifiedMediaFile);
        QSignalSpy failed(media, &MediaFilesController::errorPlayMediaFile);
        // Announced for this row only, as an announced message that does not come fails the test.
        if (mode == "hang")
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("did not finish the signature check within 700 ms"));
        check(maker("1001_intro.mp4"));
        expectOneResult(ok, failed, false, QString::fromUtf8(FailedText));

        // Later checks still run.
        installFake("ok");
        check(maker("1002_pic.jpg"));
        QTRY_COMPARE_WITH_TIMEOUT(ok.count(), 1, 5000);
        QCOMPARE(failed.count(), 1);
        // One run for the failure and one for the later check, so a failed check is not repeated.
        QCOMPARE(recordedRuns().size(), 2);
    }

    void hangWithALaterRequestRunsTheLaterOne()
    {
        installFake("hang");
        media->setVerifyTimeoutMs(700);
        QSignalSpy ok(media, &MediaFilesController::playVerifiedMediaFile);
        QSignalSpy failed(media, &MediaFilesController::errorPlayMediaFile);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("did not finish the signature check"));
        check(maker("1001_intro.mp4"));
        // Once the run is on record its mode has been read, so the change to "ok" below reaches
        // only the second run.
        QTRY_COMPARE(recordedRuns().size(), 1);
        QVERIFY(makeFile(fakeMode, "ok"));
        check(maker("2001_cool.mp4"));
        // The timed-out first check must not add a failure of its own, as its file is no longer
        // the selected one.
        expectOneResult(ok, failed, true);
        QCOMPARE(recordedRuns().size(), 2);
        QCOMPARE(recordedRuns().at(1).last(), maker("2001_cool.mp4"));
    }
};

QTEST_MAIN(MediaSignatureTest)
#include "tst_mediasignature.moc"
