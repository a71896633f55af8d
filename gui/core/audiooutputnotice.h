#ifndef AUDIOOUTPUTNOTICE_H
#define AUDIOOUTPUTNOTICE_H

#include <QString>
#include <QtGlobal>

// The media player's view of a missing audio output.
//
// Qt's GStreamer player logs every warning of its pipeline. Its audio sink is GStreamer's
// automatic one: when neither a sound server nor a sound card can be opened (the normal
// case on the board, whose sound comes from the audio controller), that sink plays into a
// silent stand-in and reports the first refusal, PulseAudio's "Failed to connect:
// Connection refused", as a warning, at every start of a video. That report is turned into
// one info line for the process; any other warning passes unchanged.
namespace AudioOutputNotice {

// True for the player's report that no audio sink could be opened.
bool isMissingAudioOutput(QtMsgType type, const QString &message);

// Installs the message handler (once), in front of the one in place.
void install();

} // namespace AudioOutputNotice

#endif // AUDIOOUTPUTNOTICE_H
