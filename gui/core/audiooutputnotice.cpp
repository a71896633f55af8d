#include "audiooutputnotice.h"


#include <atomic>

namespace {

QtMessageHandler previousHandler = nullptr;
std::atomic<bool> installed{false};
std::atomic<bool> reported{false};

void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!AudioOutputNotice::isMissingAudioOutput(type, message)) {
        previousHandler(type, context, message);
        return;
    }
    // Once per process: later video starts find the same missing output.
    if (reported.exchange(true))
        return;
    previousHandler(QtInfoMsg, context,
                    QStringLiteral("No audio output (no sound server or sound card): videos play without sound (%1)")
                        .arg(message.left(128)));
}

} // namespace

namespace AudioOutputNotice {

bool isMissingAudioOutput(QtMsgType type, const QString &message)
{
    if (type != QtWarningMsg)
        return false;
    // The player's form: Warning: "<GStreamer's text>". The texts are those of the sinks the
    // automatic one tries (PulseAudio, ALSA, OSS) and its own when none exists at all.
    static const char *const refusals[] = {
        "Warning: \"Failed to connect: ",
        "Warning: \"Could not open audio device for playback",
        "Warning: \"Failed to find a usable audio sink",
    };
    for (const char *refusal : refusals) {
        if (message.startsWith(QLatin1String(refusal)))
            return true;
    }
    return false;
}

void install()
{
    if (installed.exchange(true))
        return;
    previousHandler = qInstallMessageHandler(handler);
}

} // namespace AudioOutputNotice
