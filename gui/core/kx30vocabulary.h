#ifndef KX30VOCABULARY_H
#define KX30VOCABULARY_H

#include <QtGlobal>

// The numbers of the telegrams the GUI exchanges with the main control, the audio
// controller and the other bus nodes. Decoders and controllers name them from here
// instead of writing bare numbers.
namespace Kx30Vocabulary {

// Bus addresses.
namespace Address {
constexpr quint8 MainControl = 0x08;
constexpr quint8 InternalDisplay = 0xC8;
constexpr quint8 ExternalDisplay = 0x94;
constexpr quint8 AudioController = 0xF2;
constexpr quint8 BluetoothController = 0x98;
} // namespace Address

// Commands the main control (sender 0x08) sends to the GUI.
namespace FromMainControl {
constexpr quint8 None = 0x00;
constexpr quint8 Time = 0x08;
constexpr quint8 ParagraphAnswer = 0x09;
constexpr quint8 TanningStatus = 0x20;
constexpr quint8 UnitState = 0x21;
constexpr quint8 ComfortStates = 0x22;
constexpr quint8 ErrorList = 0x23;
constexpr quint8 UpdateProgress = 0x24;
constexpr quint8 ErrorList2 = 0x25;
constexpr quint8 RequestUnitStatus = 0x80;
constexpr quint8 RequestTestPattern = 0x81;
constexpr quint8 RequestSoftwareVersions = 0x82;
constexpr quint8 RequestSoftwareId = 0x83;
constexpr quint8 RequestReservedBlock = 0x84;
constexpr quint8 RequestChecksum = 0x89;
constexpr quint8 MediaSelection = 0xB0;
constexpr quint8 NfcCardResult = 0xB1;
constexpr quint8 Ignored = 0xB2;
constexpr quint8 Reboot = 0xE1;
} // namespace FromMainControl

// Commands the audio controller (sender 0xF2) sends to the GUI.
namespace FromAudioController {
constexpr quint8 None = 0x00;
constexpr quint8 MusicFolder = 0x32;
} // namespace FromAudioController

// Commands the GUI sends to the main control.
namespace ToMainControl {
constexpr quint8 UnitStatus = 0x00;
constexpr quint8 TestPatternReply = 0x01;
constexpr quint8 SoftwareVersionsReply = 0x02;
constexpr quint8 SoftwareIdReply = 0x03;
constexpr quint8 ReservedBlockReply = 0x04;
constexpr quint8 ChecksumReply = 0x09;
constexpr quint8 ParagraphRead = 0x89;
constexpr quint8 ParagraphWrite = 0xA9;
constexpr quint8 ParagraphReset = 0xAA;
constexpr quint8 TouchSound = 0xA3;
constexpr quint8 Reset = 0x94;
constexpr quint8 ComfortSetting = 0xB0;
constexpr quint8 UnitCommand = 0xB1;
constexpr quint8 ServiceMode = 0xB2;
constexpr quint8 PlayVoiceTrack = 0xB7;
} // namespace ToMainControl

// Commands the GUI sends to the audio controller.
namespace ToAudioController {
constexpr quint8 SendFolderList = 0x92;
constexpr quint8 PlayFolder = 0xB1;
} // namespace ToAudioController

// Command the GUI may send to a display.
namespace ToDisplay {
constexpr quint8 Message = 0x18;
} // namespace ToDisplay

// Data byte of the service-mode command.
namespace ServiceMode {
constexpr quint8 EnterOrRefresh = 0x09;
constexpr quint8 Stop = 0x0C;
constexpr quint8 ResetAllSettings = 0x04;
} // namespace ServiceMode

// Unit ids: data[0] of the unit state (0x21) and of the unit command (0xB1).
namespace Unit {
constexpr quint8 TanningLamps = 0x00;
constexpr quint8 BodyFan = 0x01;
constexpr quint8 FaceFan = 0x02;
constexpr quint8 FaceLamps = 0x03;
constexpr quint8 AirCondition = 0x05;
constexpr quint8 Kalvor = 0x06;
constexpr quint8 Aroma = 0x07;
constexpr quint8 Brumix = 0x08;
constexpr quint8 BodyLamps = 0x0C;
constexpr quint8 VoiceGuide = 0x0D;
constexpr quint8 EffectLight = 0x0E;
constexpr quint8 FootFan = 0x0F;
constexpr quint8 Volume = 0x10;
constexpr quint8 MusicPlayer = 0x11;
constexpr quint8 Velnix = 0x14;
constexpr quint8 TanningProgram = 0x17;
constexpr quint8 BluetoothPairing = 0x1A;
constexpr quint8 DorokaVibration = 0x1B;
constexpr quint8 LedLamps = 0x1D;
constexpr quint8 AudioSource = 0x1E;
constexpr quint8 Bass = 0x1F;
constexpr quint8 Treble = 0x20;
constexpr quint8 AudioDirectory = 0x21;
constexpr quint8 VoiceControl = 0x22;
constexpr quint8 ActiveLight = 0x25;
} // namespace Unit

// Value byte of the unit command. Values below 0x80 set a level directly.
namespace UnitValue {
constexpr quint8 Off = 0x80;
constexpr quint8 On = 0x81;
constexpr quint8 StepUp = 0x82;
constexpr quint8 StepDown = 0x83;
constexpr quint8 MusicPlay = 0x85;
constexpr quint8 MusicPause = 0x86;
constexpr quint8 MusicNextTitle = 0x82;
constexpr quint8 MusicPreviousTitle = 0x83;
constexpr quint8 BodyLampsOff = 0x8A;
constexpr quint8 DeviceCleaned = 0x81;
constexpr quint8 DemoMode = 0x95;
constexpr quint8 ReduceRedLight = 0xC9;
constexpr quint8 RedLightToDefault = 0xCA;
constexpr quint8 SelectBluetooth = 0xA1;
constexpr quint8 SelectSdCard = 0x91;
constexpr quint8 SelectStudioChannel = 0xB1;
constexpr quint8 BrumixFace = 0x01;
constexpr quint8 BrumixBody = 0x02;
constexpr quint8 BrumixFull = 0x03;
} // namespace UnitValue

// Values carried in unit states.
namespace UnitStateValue {
constexpr quint8 On = 0x81;
constexpr quint8 Off = 0x80;
// LED and active-light level that means the Pellix LED light is on.
constexpr quint8 PellixLedOn = 0xAF;
// Audio source codes of unit 0x1E.
constexpr quint8 AudioSourceOff = 0x80;
constexpr quint8 AudioSourceBluetooth = 0xA0;
constexpr quint8 AudioSourceSdCard = 0x90;
constexpr quint8 AudioSourceStudioChannel = 0xB0;
// Separators inside the track text of unit 0x1E.
constexpr char TrackTitleSeparator = 0x7D;
constexpr char TrackEndSeparator = 0x7E;
} // namespace UnitStateValue

// Flag bits ([2]) of the unit-state layouts.
namespace UnitStateFlag {
constexpr quint8 Valid = 1u << 0;
constexpr quint8 Locked = 1u << 1;
constexpr quint8 KalvorLocked = 1u << 1;
constexpr quint8 AtMinimum = 1u << 4;
constexpr quint8 DelayedOff = 1u << 6;
constexpr quint8 MusicPaused = 1u << 2;
constexpr quint8 BluetoothPaired = 1u << 1;
} // namespace UnitStateFlag

// Comfort codes of the comfort setting (0xB0) and the comfort records (0x22).
// They differ from the unit ids: voice guide 0x0B, audio source 0x0D.
namespace Comfort {
constexpr quint8 BodyFan = 0x01;
constexpr quint8 FaceFan = 0x02;
constexpr quint8 FaceTanner = 0x03;
constexpr quint8 Kalvor = 0x06;
constexpr quint8 Aroma = 0x07;
constexpr quint8 Brumix = 0x08;
constexpr quint8 VoiceGuide = 0x0B;
constexpr quint8 AudioSource = 0x0D;
constexpr quint8 Bluetooth = 0x13;
constexpr quint8 BeautyLight = 0x14;
constexpr quint8 VoiceControl = 0x16;
constexpr quint8 Unused17 = 0x17;
constexpr quint8 Unused18 = 0x18;
constexpr quint8 Unused19 = 0x19;
} // namespace Comfort

namespace ComfortValue {
constexpr quint8 Off = 0x80;
constexpr quint8 On = 0x81;
// Face tanner and Beauty Light are switched on with 0x88.
constexpr quint8 LampOn = 0x88;
constexpr quint8 ProfileLow = 0x82;
constexpr quint8 ProfileHigh = 0x84;
constexpr quint8 ProfileAuto = 0x88;
constexpr quint8 NotReported = 0xFF;
// Flags byte of a comfort record.
constexpr quint8 FlagPresent = 1u << 0;
} // namespace ComfortValue

// Bit numbers of the unit-status byte the GUI reports with command 0x00.
namespace UnitStatusBit {
constexpr quint16 LanguageSet = 1;
constexpr quint16 StartVideo = 2;
constexpr quint16 VideoIsRunning = 3;
constexpr quint16 UserOperationActive = 4;
constexpr quint16 MediaContentIsImage = 5;
constexpr quint16 UpdateEvent = 6;
constexpr quint16 DeviceNotReady = 7;
// The unit status before anything was reported: only "device not ready".
constexpr quint16 StartValue = 0x80;
} // namespace UnitStatusBit

// Bits of the 32-bit flag word of the tanning status (data[7..10], low byte first).
namespace TanningFlag {
constexpr int BrumixHoursExpired = 7;
constexpr int LampHoursExpired = 8;
constexpr int AromaHoursExpired = 11;
constexpr int HighPressureLampHoursExpired = 16;
constexpr int ShoulderTannerLampHoursExpired = 17;
constexpr int AirFilterHoursExpired = 18;
constexpr int LampHoursExpiredToo = 19;
constexpr int AirConditionHoursExpired = 20;
constexpr int GraphicalUiActive = 24;
constexpr int LampOutputReduced = 26;
constexpr int Error2ShowInfoButton = 28;
} // namespace TanningFlag

// Paragraph numbers (16 bits, sent low byte first).
namespace Paragraph {
constexpr quint16 ErrorHistoryPosition = 65;
constexpr quint16 EquipmentFlags = 98;
constexpr quint16 EnabledAudioSources = 158;
constexpr quint16 CustomerVariant = 161;
constexpr quint16 DisplayConfiguration = 236;
constexpr quint16 MasterCode = 311;
constexpr quint16 NfcCardGroup = 312;
constexpr quint16 Language = 321;
constexpr quint16 FunctionalConfigTwo = 406;
constexpr quint16 DeviceType = 407;
constexpr quint16 GuiDeviceType = 422;
constexpr quint16 DisplayConfigurationInternal = 424;
constexpr quint16 DisplayConfigurationExternal = 425;
constexpr quint16 ErrorHistory = 461;
constexpr quint16 ChecksumInternal = 468;
constexpr quint16 ChecksumExternal = 469;
constexpr quint16 FactoryOperation = 472;
} // namespace Paragraph

// Option bits of paragraph 406 (functional configuration two).
namespace FunctionalConfigTwoBit {
constexpr int DisableInternalPsmLogin = 8;
constexpr int HideServiceInfo = 9;
constexpr int EcoSaveActive = 11;
} // namespace FunctionalConfigTwoBit

// Software ids the displays report (reply 0x03, 32 bits low byte first).
namespace SoftwareId {
constexpr quint32 InternalDisplay = 1510983;
constexpr quint32 ExternalDisplay = 1510984;
} // namespace SoftwareId

// NFC card result (command 0xB1 from the main control), data[0].
namespace NfcResult {
constexpr quint8 CardRead = 1;
constexpr quint8 CardRejected = 2;
} // namespace NfcResult

// Low and high byte of a paragraph number, in the order telegrams carry them.
constexpr quint8 paragraphLow(quint16 number) { return quint8(number & 0xFF); }
constexpr quint8 paragraphHigh(quint16 number) { return quint8(number >> 8); }

} // namespace Kx30Vocabulary

#endif // KX30VOCABULARY_H
