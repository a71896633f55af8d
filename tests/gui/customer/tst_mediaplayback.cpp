// The selected medium's life on the external display: when a prepared medium may show,
// what replaces it and which medium bits the main control is told. The media library's
// answers (signature check, decoded picture) and the window's (video opened, view drawn,
// touched) are given by the test, step by step, so a preparation lasts as long as a row
// wants; the unit-status writes are taken from the real telegram manager.
#include <QSet>
#include <QtTest>

#include "enumproviderclass.h"
#include "kx30telegram.h"
#include "kx30telegrammanager.h"
#include "mediaplaybackcontroller.h"

namespace {

// The media of a row: studio pictures P and Q, studio videos V and W, a maker's picture M
// and video N, and X, a number the card does not hold.
QString fileOf(const QString &name)
{
    static const QHash<QString, QString> files {
        { "P", "/media/sd_card/0005_a.png" }, { "Q", "/media/sd_card/0006_b.png" },
        { "V", "/media/sd_card/0008_v.mp4" }, { "W", "/media/sd_card/0009_w.mp4" },
        { "M", "/media/sd_card/de_de/1001_m.png" }, { "N", "/media/sd_card/de_de/1003_n.mp4" },
        { "X", "" } };
    return files.value(name);
}

QString nameOf(const QString &file)
{
    for (const char *name : { "P", "Q", "V", "W", "M", "N" }) {
        if (fileOf(QLatin1String(name)) == file)
            return QLatin1String(name);
    }
    return file;
}

QString nameOf(const QUrl &file)
{
    return nameOf(file.toLocalFile());
}

} // namespace

class TstMediaPlayback : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void life_data();
    void life();
    void bitsNeverClearedWhileOneMediumReplacesAnother_data();
    void bitsNeverClearedWhileOneMediumReplacesAnother();

private:
    void run(const QStringList &steps);
    void step(const QString &step);

    MediaPlaybackController *m_playback = nullptr;
    // In order: what the controller asked of the library and the window, and every
    // unit-status write as the bits it changed ("video on", "image off", "unchanged").
    QStringList m_log;
    QList<quint8> m_writes;
    QSet<int> m_writeIds;
    int m_status = 0;
};

void TstMediaPlayback::init()
{
    Kx30TelegramManager *manager = Kx30TelegramManager::getInstance();
    // Every row starts with the three bits off, as the main control last heard.
    manager->sendUnitStatusTelegram(EnumProviderClass::VIDEO_IS_RUNNING, false);
    manager->sendUnitStatusTelegram(EnumProviderClass::MEDIA_CONTENT_IS_IMAGE, false);
    manager->sendUnitStatusTelegram(EnumProviderClass::USER_OPERATION_ACTIVE, false);
    m_status = manager->unitStatus();
    m_log.clear();
    m_writes.clear();
    m_writeIds.clear();

    m_playback = new MediaPlaybackController(this);
    connect(manager, &Kx30TelegramManager::telegramToSend, m_playback,
            [this](kx30Telegram &telegram) {
                if (telegram.command() != 0x00 || telegram.data().size() != 1)
                    return;
                const int now = quint8(telegram.data().at(0));
                m_writes.append(quint8(now));
                m_writeIds.insert(telegram.getTId());
                QStringList changed;
                const struct { int bit; const char *name; } bits[] = { { 3, "video" }, { 5, "image" }, { 4, "user" } };
                for (const auto &b : bits) {
                    const int mask = 1 << b.bit;
                    if ((now ^ m_status) & mask)
                        changed.append(QStringLiteral("%1 %2").arg(QLatin1String(b.name), now & mask ? "on" : "off"));
                }
                m_log.append(changed.isEmpty() ? QStringLiteral("unchanged") : changed.join(QLatin1String(", ")));
                m_status = now;
            },
            Qt::DirectConnection);
    connect(m_playback, &MediaPlaybackController::signatureCheckWanted, this,
            [this](const QString &file) { m_log.append("check " + nameOf(file)); });
    connect(m_playback, &MediaPlaybackController::pictureWanted, this,
            [this](const QString &file) { m_log.append("decode " + nameOf(file)); });
    connect(m_playback, &MediaPlaybackController::pictureDropped, this, [this] { m_log.append("decode cancelled"); });
    connect(m_playback, &MediaPlaybackController::videoProbeWanted, this,
            [this](const QUrl &file) { m_log.append("probe " + nameOf(file)); });
    connect(m_playback, &MediaPlaybackController::videoProbeDropped, this, [this] { m_log.append("probe dropped"); });
    connect(m_playback, &MediaPlaybackController::showMedium, this,
            [this](const QString &view, const QUrl &file) { m_log.append("show " + view + " " + nameOf(file)); });
    connect(m_playback, &MediaPlaybackController::mediumEnded, this, [this] { m_log.append("back to the state's screen"); });
    connect(m_playback, &MediaPlaybackController::signatureRefused, this,
            [this](const QString &error) { m_log.append("refused: " + error); });
}

void TstMediaPlayback::cleanup()
{
    delete m_playback;
    m_playback = nullptr;
}

// One step of a row:
//   "select F"             the main control selects medium F (see fileOf)
//   "verified", "refused"  the signature check's result
//   "decoded F", "undecodable F"   the library's answer for picture F
//   "probe ok", "probe failed"     the window's probe
//   "drawn", "ends", "touch", "replaced"   the open view: drawn, ended by itself, touched,
//                                  replaced by a screen of the window's own
//   "state"                a state's screen was entered
//   "stop", "language", "selected F" (the library's selection changed alone)
//   "|"                    the log so far is forgotten
void TstMediaPlayback::step(const QString &step)
{
    const QString arg = step.section(QLatin1Char(' '), 1);
    if (step == QLatin1String("|")) {
        m_log.clear();
        m_writes.clear();
        m_writeIds.clear();
    } else if (step.startsWith(QLatin1String("select "))) {
        const QString file = fileOf(arg);
        m_playback->select(file, !file.isEmpty(), file.endsWith(QLatin1String(".mp4")), file.contains(QLatin1String("/de_de/")));
    } else if (step == QLatin1String("verified")) {
        m_playback->onSignatureVerified();
    } else if (step == QLatin1String("refused")) {
        m_playback->onSignatureRefused(QStringLiteral("bad"));
    } else if (step.startsWith(QLatin1String("decoded "))) {
        m_playback->onPicturePrepared(fileOf(arg), true);
    } else if (step.startsWith(QLatin1String("undecodable "))) {
        m_playback->onPicturePrepared(fileOf(arg), false);
    } else if (step == QLatin1String("probe ok")) {
        m_playback->videoProbed(true, QString());
    } else if (step == QLatin1String("probe failed")) {
        m_playback->videoProbed(false, QStringLiteral("(no playable media)"));
    } else if (step == QLatin1String("drawn")) {
        m_playback->viewShown();
    } else if (step == QLatin1String("ends")) {
        m_playback->viewEnded();
    } else if (step == QLatin1String("touch")) {
        m_playback->viewTouched();
    } else if (step == QLatin1String("replaced")) {
        m_playback->mediumViewClosed();
    } else if (step == QLatin1String("state")) {
        m_playback->onStateScreenEntered();
    } else if (step == QLatin1String("stop")) {
        m_playback->stop();
    } else if (step == QLatin1String("language")) {
        m_log.append(m_playback->endForLanguageChange() ? "language: ended" : "language: nothing ended");
    } else if (step.startsWith(QLatin1String("selected "))) {
        m_playback->onSelectionChanged(fileOf(arg));
    } else {
        QFAIL(qPrintable("unknown step " + step));
    }
}

void TstMediaPlayback::run(const QStringList &steps)
{
    for (const QString &s : steps) {
        step(s);
        if (QTest::currentTestFailed())
            return;
    }
}

void TstMediaPlayback::life_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("preparing"); // at the end

    const QString picture = QStringLiteral("show AnimatedImageView.qml ");
    const QString video = QStringLiteral("show VideoPlayerView.qml ");
    const QString back = QStringLiteral("back to the state's screen");
    // A studio picture on show, a studio video on show.
    const QStringList pictureShown { "select P", "decoded P", "drawn", "|" };
    const QStringList videoShown { "select V", "probe ok", "drawn", "|" };

    // Selection, check and preparation.
    QTest::newRow("missing medium: the main control hears that none runs")
        << QStringList { "select X" } << QStringList { "unchanged" } << false;
    QTest::newRow("studio picture: decoded, shown, then reported")
        << QStringList { "select P", "decoded P", "drawn" }
        << QStringList { "decode P", picture + "P", "video on", "image on" } << false;
    QTest::newRow("studio video: opened, shown, then reported")
        << QStringList { "select V", "probe ok", "drawn" }
        << QStringList { "probe V", video + "V", "video on" } << false;
    QTest::newRow("maker picture only after its check")
        << QStringList { "select M", "verified", "decoded M", "drawn" }
        << QStringList { "check M", "decode M", picture + "M", "video on", "image on" } << false;
    QTest::newRow("maker video only after its check")
        << QStringList { "select N", "verified", "probe ok" }
        << QStringList { "check N", "probe N", video + "N" } << false;
    QTest::newRow("maker medium refused: never shown")
        << QStringList { "select M", "refused", "verified" }
        << QStringList { "check M", "unchanged", "refused: bad" } << false;
    QTest::newRow("refusal of a check not waited for changes nothing")
        << QStringList { "refused" } << QStringList {} << false;
    QTest::newRow("check under way")
        << QStringList { "select M" } << QStringList { "check M" } << true;
    QTest::newRow("verified, but another file selected meanwhile")
        << QStringList { "select M", "selected P", "verified" } << QStringList { "check M" } << false;
    QTest::newRow("stop during the check")
        << QStringList { "select M", "stop", "verified" } << QStringList { "check M", "unchanged" } << false;
    QTest::newRow("undecodable picture: never shown")
        << QStringList { "select P", "undecodable P" } << QStringList { "decode P", "unchanged" } << false;
    QTest::newRow("unplayable video: never shown")
        << QStringList { "select V", "probe failed" } << QStringList { "probe V", "unchanged" } << false;
    QTest::newRow("answer for an older picture dropped, the newer shows")
        << QStringList { "select P", "select Q", "decoded P", "decoded Q" }
        << QStringList { "decode P", "decode Q", picture + "Q" } << false;
    QTest::newRow("picture answer after a stop dropped")
        << QStringList { "select P", "stop", "decoded P" }
        << QStringList { "decode P", "decode cancelled", "unchanged" } << false;
    QTest::newRow("video probe result after a newer picture dropped")
        << QStringList { "select V", "select P", "probe ok" }
        << QStringList { "probe V", "probe dropped", "decode P" } << true;

    // A state's screen entered while a medium is prepared: the screen wins, the
    // preparation is cancelled and its late answer shows nothing.
    QTest::newRow("state's screen during a picture's decode")
        << QStringList { "select P", "state", "decoded P", "drawn" }
        << QStringList { "decode P", "decode cancelled" } << false;
    QTest::newRow("state's screen while a video opens")
        << QStringList { "select V", "state", "probe ok", "drawn" }
        << QStringList { "probe V", "probe dropped" } << false;
    QTest::newRow("state's screen during a maker medium's check")
        << QStringList { "select M", "state", "verified", "decoded M" } << QStringList { "check M" } << false;
    QTest::newRow("state's screen replaces the picture on show and the one prepared")
        << pictureShown + QStringList { "select Q", "state", "decoded Q", "drawn" }
        << QStringList { "decode Q", "decode cancelled", "video off", "image off" } << false;
    QTest::newRow("state's screen replaces the video on show")
        << videoShown + QStringList { "state", "drawn" } << QStringList { "video off" } << false;
    QTest::newRow("a medium selected after the state's screen shows")
        << QStringList { "state", "select P", "decoded P", "drawn" }
        << QStringList { "decode P", picture + "P", "video on", "image on" } << false;

    // The medium on show ends.
    QTest::newRow("picture touched")
        << pictureShown + QStringList { "touch" } << QStringList { "video off", "image off", "user on", back } << false;
    QTest::newRow("video touched")
        << videoShown + QStringList { "touch" } << QStringList { "user on", "video off", back } << false;
    QTest::newRow("video ends")
        << videoShown + QStringList { "ends" } << QStringList { "video off", back } << false;
    QTest::newRow("picture fails to load in its view")
        << QStringList { "select P", "decoded P", "|", "ends" } << QStringList { back } << false;
    QTest::newRow("picture stopped")
        << pictureShown + QStringList { "stop" } << QStringList { "video off", "image off", back } << false;
    QTest::newRow("stop with nothing on show")
        << QStringList { "stop" } << QStringList { "unchanged" } << false;
    QTest::newRow("picture replaced by a screen of the window")
        << pictureShown + QStringList { "replaced", "touch" } << QStringList { "video off", "image off" } << false;
    QTest::newRow("language change ends the medium on show and the one prepared")
        << videoShown + QStringList { "select P", "language", "decoded P" }
        << QStringList { "decode P", "decode cancelled", "video off", back, "language: ended" } << false;
    QTest::newRow("language change with nothing on show")
        << QStringList { "language" } << QStringList { "language: nothing ended" } << false;

    // A newer medium while one is on show: the old one stays until the new one is ready.
    QTest::newRow("picture on show, next picture")
        << pictureShown + QStringList { "select Q", "decoded Q", "drawn" }
        << QStringList { "decode Q", picture + "Q" } << false;
    QTest::newRow("picture on show, next video")
        << pictureShown + QStringList { "select V", "probe ok", "drawn" }
        << QStringList { "probe V", video + "V", "image off" } << false;
    QTest::newRow("video on show, next picture")
        << videoShown + QStringList { "select P", "decoded P", "drawn" }
        << QStringList { "decode P", picture + "P", "image on" } << false;
    QTest::newRow("video on show, next maker picture")
        << videoShown + QStringList { "select M", "verified", "decoded M", "drawn" }
        << QStringList { "check M", "decode M", picture + "M", "image on" } << false;
    QTest::newRow("video on show, next video")
        << videoShown + QStringList { "select W", "probe ok", "drawn" }
        << QStringList { "probe W", video + "W" } << false;
    // A newer medium that cannot show ends the one on show: the main control no longer wants it.
    QTest::newRow("picture on show, next missing")
        << pictureShown + QStringList { "select X" }
        << QStringList { "video off", "image off", back } << false;
    QTest::newRow("picture on show, next refused")
        << pictureShown + QStringList { "select M", "refused" }
        << QStringList { "check M", "video off", "image off", back, "refused: bad" } << false;
    QTest::newRow("video on show, next undecodable")
        << videoShown + QStringList { "select P", "undecodable P" }
        << QStringList { "decode P", "video off", back } << false;
    QTest::newRow("picture on show, next unplayable")
        << pictureShown + QStringList { "select V", "probe failed" }
        << QStringList { "probe V", "video off", "image off", back } << false;
}

void TstMediaPlayback::life()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    QFETCH(bool, preparing);
    run(steps);
    QCOMPARE(m_log, expected);
    QCOMPARE(m_playback->preparingMedium(), preparing);
}

void TstMediaPlayback::bitsNeverClearedWhileOneMediumReplacesAnother_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("writes"); // unit-status telegrams after the first medium showed
    // The bits as the new view shows: picture to picture none, else the picture bit.
    QTest::newRow("picture, picture") << QStringList { "select P", "decoded P", "drawn", "|", "select Q", "decoded Q", "drawn" } << 0;
    QTest::newRow("picture, video") << QStringList { "select P", "decoded P", "drawn", "|", "select V", "probe ok", "drawn" } << 1;
    QTest::newRow("video, maker picture") << QStringList { "select V", "probe ok", "drawn", "|", "select M", "verified", "decoded M", "drawn" } << 1;
    QTest::newRow("video, video") << QStringList { "select V", "probe ok", "drawn", "|", "select W", "probe ok", "drawn" } << 0;
}

// The main control never hears "medium ended, medium started" for a medium that replaces
// another: every unit-status telegram after the first medium showed keeps the video bit.
void TstMediaPlayback::bitsNeverClearedWhileOneMediumReplacesAnother()
{
    QFETCH(QStringList, steps);
    QFETCH(int, writes);
    run(steps);
    for (quint8 status : qAsConst(m_writes))
        QVERIFY2(status & (1 << 3), qPrintable(QString::number(status, 16)));
    QCOMPARE(m_writeIds.size(), writes);
    QCOMPARE(Kx30TelegramManager::getInstance()->unitStatus() & (1 << 3), 1 << 3);
}

QTEST_GUILESS_MAIN(TstMediaPlayback)
#include "tst_mediaplayback.moc"
