/*
 * Gathers the numeric codes that C++ and QML use for device state, settings, addresses and errors
 * into one QObject class without data of its own. Q_ENUM after each enumeration puts its names
 * into the meta-object, where QML and QMetaEnum find them, and registerEnumProviderClass()
 * completes the registration at run time. The enumerations are unscoped, so all their names share
 * the class scope and must differ from each other, while the numbers may repeat. A number
 * therefore means something only together with its enumeration.
 */
#ifndef ENUMPROVIDERCLASS_H
#define ENUMPROVIDERCLASS_H

#include <QObject>

// The names the GUI shares with the main control and with QML. QML reads them as
// EnumProviderClass.NAME; C++ uses them as types of cached values and signal arguments.
// The spellings are an interface with QML and the main control: keep them as they are.
class EnumProviderClass : public QObject
{
    Q_OBJECT
public:
    // The parent has a default because qmlRegisterType needs a type it can construct without
    // arguments.
    explicit EnumProviderClass(QObject *parent = nullptr) : QObject(parent) {}

    enum ApplicationUpdateState {
        UPDATE_APPLICATION_UNDEFINED_STATE = -1,
        UPDATE_APPLICATION_RUNNING = 0,
        UPDATE_APPLICATION_SUCCEDED = 1,
        UPDATE_APPLICATION_FAILED = 2
    };
    // Q_ENUM must follow the enumeration it names and stand in the same class; it also lets
    // qRegisterMetaType accept the type without a separate declaration.
    Q_ENUM(ApplicationUpdateState)

    enum TanningIntensity {
        UNDEFINED_INTENSITY = -1,
        // Zero is a real value here, "no preselection", and differs from -1, "not known".
        NO_PRESELECTION = 0,
        SENSITIVE = 1,
        MEDIUM = 2,
        INTENSIVE = 3
    };
    Q_ENUM(TanningIntensity)

    enum TanningProgram {
        PROGRAM_UNDEFINED = -1,
        PROGRAM_SENSITIVE = 1,
        PROGRAM_MEDIUM = 2,
        PROGRAM_INTENSIVE = 3,
        // Lies outside the run of small numbers, so the programs cannot be looped over or used
        // directly as an array index.
        PROGRAM_SPECIAL = 88,
        // From here the numbers 1 to 3 are used a second time: PROGRAM_ROSALEN equals
        // PROGRAM_SENSITIVE. Two names with one number cannot both be case labels in a switch, and
        // a lookup from number to name cannot tell them apart.
        PROGRAM_ROSALEN = 1,
        PROGRAM_CORVIDA = 2,
        PROGRAM_MELARI = 3,
        PROGRAM_BELMORA = 4
    };
    Q_ENUM(TanningProgram)

    enum DefaultSessionProgram {
        DEFAULT_SESSION_PROGRAM_UNDEFINED = -1,
        // 255 needs an unsigned byte or a wider type: held in a signed 8-bit value it becomes -1
        // and reads as undefined. NO_PRESELECTION in TanningIntensity is 0, so the two must not be
        // cast into each other.
        PROGRAM_NO_PRESELECTION = 255,
        // The numbered programs follow 139 + n: PROGRAM_1 is 140 and PROGRAM_5 is 144.
        PROGRAM_1 = 140,
        PROGRAM_2 = 141,
        PROGRAM_3 = 142,
        PROGRAM_4 = 143,
        PROGRAM_5 = 144
    };
    Q_ENUM(DefaultSessionProgram)

    // "Valid" is 0 here, as the main control reports it.
    enum VelnixValid {
        VELNIX_VALID_UNDEFINED = -1,
        VELNIX_IS_VALID = 0,
        VELNIX_NOT_VALID = 1
    };
    Q_ENUM(VelnixValid)

    enum Velnix {
        VELNIX_UNDEFINED = -1,
        TAN_LEVEL_0 = 0,
        TAN_LEVEL_1 = 1,
        TAN_LEVEL_2 = 2,
        TAN_LEVEL_3 = 3,
        // The skin levels share 1 to 3 with the tan levels, but level 0 does not: TAN_LEVEL_0 is 0
        // and SKIN_LEVEL_0 is 4. Code that turns a skin level into its number must treat 0
        // separately.
        SKIN_LEVEL_0 = 4,
        SKIN_LEVEL_1 = 1,
        SKIN_LEVEL_2 = 2,
        SKIN_LEVEL_3 = 3
    };
    Q_ENUM(Velnix)

    // Status byte of the tanning-status telegram; from 65 on these are ASCII letters.
    enum TanningStatus {
        // Undefined is 0 here, not -1 as in many of the other enumerations.
        UNDFINED_STATUS = 0,
        SHUTDOWN_STATUS = 0x10,
        BOOTING_STATUS = 0x11,
        REMOTE_START_STATUS = 'A',
        // The letter is the number itself: a status byte of 0x42 is 'B' and compares equal to this
        // name without conversion.
        TIMESESSION_STATUS = 'B',
        DEMOMODE_STATUS = 'D',
        STANDBY_STATUS = 'F',
        DOROKA_SESSION_STATUS = 'I',
        COINSESSION_STATUS = 'M',
        COOLDOWN_STATUS = 'N',
        SETUP_STATUS = 'P',
        TEST_STATUS = 'Q',
        WAITCLEAN_STATUS = 'R',
        ERROR_STATUS = 'S',
        PREPMODE_STATUS = 'V',
        SERVICESESSION_STATUS = 'X'
    };
    Q_ENUM(TanningStatus)

    enum BrumixIntensity {
        UNDEFINED = -1,
        // Off is 128, not 0, so a test for zero does not recognise it.
        BRUMIXOFF = 0x80,
        BRUMIXFACE = 1,
        BRUMIXBODY = 2,
        BRUMIXFULL = 3,
        // The low two bits of the comfort values match the plain ones: 0x89 & 3 is 1 (face), 0x8A
        // & 3 is 2 (body) and 0x8B & 3 is 3 (full).
        COMFORTBRUMIXFACE = 0x89,
        COMFORTBRUMIXBODY = 0x8A,
        COMFORTBRUMIXFULL = 0x8B
    };
    Q_ENUM(BrumixIntensity)

    // The GUI's own numbering; the unit-state and unit-command codes of the source differ.
    enum AudioSource {
        AUDIO_SOURCE_UNDEFINED = -1,
        // Zero is a real source, so test for AUDIO_SOURCE_UNDEFINED or AUDIOOFF by name and not
        // for zero.
        BLUETOOTH = 0,
        STUDIOCHANNEL = 1,
        SDCARD = 2,
        AUDIOOFF = 0x80,
        // The comfort values run opposite to the plain ones: each is 0x87 minus the plain number,
        // so SDCARD (2) gives 0x85 and BLUETOOTH (0) gives 0x87.
        COMFORTSDCARD = 0x85,
        COMFORTSTUDIOCHANNEL = 0x86,
        COMFORTBLUETOOTH = 0x87
    };
    Q_ENUM(AudioSource)

    enum ProfileValue {
        PROFILE_UNDEFINED = 0,
        LOW = 0x82,
        // The numbers do not follow the strength: AUTO (0x88) is above HIGH (0x84), so compare for
        // equality and not with less or greater.
        AUTO = 0x88,
        HIGH = 0x84
    };
    Q_ENUM(ProfileValue)

    enum OperatingHoursPsmValue {
        TOTAL_HOURS = 1,
        LOW_PRESSURE_HOURS = 2,
        FACE_TANNER_HOURS = 3,
        SHOULDER_TANNER_HOURS = 22,
        AIR_CONDITION_HOURS = 26,
        // From here the numbers exceed one byte: 360 is 0x168 and would be cut to 0x68, which is
        // 104, in 8 bits.
        FILTER_HOURS = 360,
        AROMA_HOURS = 391,
        BRUMIX_HOURS = 392
    };
    Q_ENUM(OperatingHoursPsmValue)

    enum UsageCounterPsmValue {
        // These also need more than 8 bits; 275 cut to a byte would be 19.
        SENSITIVE_COUNTER = 275,
        MEDIUM_COUNTER = 276,
        INTENSIVE_COUNTER = 277
    };
    Q_ENUM(UsageCounterPsmValue)

    enum LanguagePsmValue {
        // Zero is a valid language, so a zero-initialised value reads as German rather than as
        // unset.
        GERMAN = 0,
        ENGLISH = 1,
        DANISH = 2,
        SWEDISH = 3,
        NORWEGIAN = 4,
        FINNISH = 5,
        ESTONIAN = 6,
        LATVIAN = 7,
        LITHUANIAN = 8,
        DUTCH = 9,
        FRENCH = 10,
        ITALIAN = 11,
        SPANISH = 12,
        PORTOGUESE = 13,
        RUSSIAN = 14,
        POLISH = 15,
        CZECH = 16,
        HUNGARIAN = 17,
        SLOVENIAN = 18,
        CROATIAN = 19,
        SERBIAN = 20,
        ROMANIAN = 21,
        GREEK = 22,
        TURKISH = 23,
        AMERICAN = 24,
        BULGARIAN = 25,
        BOSNIAN = 26,
        ALBANIAN = 27,
        CATALAN = 28,
        // Not next in the sequence: 29 to 62 have no name, so a loop from GERMAN to NONE would
        // pass through undefined languages.
        NONE = 63
    };
    Q_ENUM(LanguagePsmValue)

    enum AudioSourcePsmValue {
        // Numbered differently from AudioSource, so convert by name: 0 is off here but BLUETOOTH
        // there, and 1 is the SD card here but STUDIOCHANNEL there.
        PSM_AUDIO_SOURCE_OFF = 0,
        PSM_AUDIO_SOURCE_SD_CARD = 1,
        PSM_AUDIO_SOURCE_LINE_IN = 2,
        PSM_AUDIO_SOURCE_EXTERNAL = 3
    };
    Q_ENUM(AudioSourcePsmValue)

    enum StudioChannelControlPsmValue {
        PSM_STUDIO_CHANNEL_BCD = 0,
        PSM_STUDIO_CHANNEL_PULS = 1,
        PSM_STUDIO_CHANNEL_DECIMAL = 2
    };
    Q_ENUM(StudioChannelControlPsmValue)

    // Online-list addresses: each is the node's bus address plus one.
    enum DeviceInfoDeviceAddress {
        // By the rule above, the control's entry 9 stands for bus address 8.
        CONTROL_ADDRESS = 9,
        // The eight nodes follow 31 + 2n: node 1 is 33 and node 8 is 47.
        NODE_1_ADDRESS = 33,
        NODE_2_ADDRESS = 35,
        NODE_3_ADDRESS = 37,
        NODE_4_ADDRESS = 39,
        NODE_5_ADDRESS = 41,
        NODE_6_ADDRESS = 43,
        NODE_7_ADDRESS = 45,
        NODE_8_ADDRESS = 47,
        CONTROL_CENTER_ADDRESS = 149,
        KEYTONE_ADDRESS = 151,
        BLUETOOTH_ADDRESS = 153,
        NFC_CONTROLLER_ADDRESS = 155,
        VOICE_CONTROL_ADDRESS = 157,
        DEVICE_PASS_ADDRESS = 161,
        SKIN_SENSOR_ADDRESS = 193,
        DOROKA_ADDRESS = 195,
        FT_FAN_CONTROLLER_ADDRESS = 197,
        EXTENSION_CONTROLLER_ADDRESS = 199,
        DISPLAY_ADDRESS = 201,
        AUDIO_CONTROL_ADDRESS = 243,
        // The LED controls are not in numerical order: 3 and 4 are 129 and 131, while 1 and 2 are
        // 251 and 255. Use the names and do not calculate one from another.
        LED_CONTROL_3_ADDRESS = 129,
        LED_CONTROL_4_ADDRESS = 131,
        PROGRAM_SELECT = 147,
        CURRENT_MONITOR = 203,
        WATCHDOG_ADDRESS = 249,
        LED_CONTROL_1_ADDRESS = 251,
        REMOTE_SERVICE_ADDRESS = 253,
        LED_CONTROL_2_ADDRESS = 255
    };
    Q_ENUM(DeviceInfoDeviceAddress)

    enum VoiceGuideTrack {
        VOICE_GUIDE_KEY = 1000,
        VOLUME_BASS_TREBLE = 1001,
        AUDIO_SOURCE = 1002,
        LAMP = 1003,
        FAN = 1004,
        KALVOR = 1005,
        BRUMIX = 1006,
        AROMA = 1007,
        FACE_FAN_OFF = 1008,
        Music_Source_1 = 1009,
        Music_Source_2 = 1010,
        Music_Source_3 = 1011,
        // The track numbers have gaps, 1012 among them, so a number in the range need not have a
        // name.
        INFO_SLIDER_OFF = 1013,
        BODY_LAMPS_OFF = 1014,
        AIR_CONDITION = 1015,
        Music_Source_OFF = 1016,
        RED_LEDS_SELECTED = 1019,
        BLUE_LEDS_SELECTED = 1020,
        TANNING_LAMPS_SELECTED = 1028
    };
    Q_ENUM(VoiceGuideTrack)

    enum VoiceGuideTrackPsm {
        OPERATING_HOURS_ENTER = 2000,
        OPERATING_HOURS_LEAVE = 2001,
        COMFORT_SETUP_NFC_ENTER = 2002,
        COMFORT_SETUP_NFC_LEAVE = 2003,
        START_KESTA_VIDEO = 2100
    };
    Q_ENUM(VoiceGuideTrackPsm)

    enum DesiredRemoteAccessModePsm {
        DESIRED_REMOTE_ACCESS_MODE_OFFLINE = 0,
        DESIRED_REMOTE_ACCESS_MODE_READ_ACCESS = 1,
        DESIRED_REMOTE_ACCESS_MODE_READ_WRITE_ACCESS = 2
    };
    Q_ENUM(DesiredRemoteAccessModePsm)

    // Bit numbers of the unit-status byte; bit 7 (device not ready) has no name here.
    enum UnitStatusValue {
        // Shift before testing: VIDEO_IS_RUNNING is the mask 1 << 3, or 0x08. A status byte of
        // 0x18 thus has VIDEO_IS_RUNNING and USER_OPERATION_ACTIVE set, whereas a mask with the
        // bare number 3 would test bits 0 and 1.
        LANGUAGE_SET = 1,
        START_VIDEO = 2,
        VIDEO_IS_RUNNING = 3,
        USER_OPERATION_ACTIVE = 4,
        MEDIA_CONTENT_IS_IMAGE = 5,
        UPDATE_EVENT = 6
    };
    Q_ENUM(UnitStatusValue)

    enum DeviceType {
        DEVICE_TYPE_UNDEFINED = -1,
        // Zero is a real model, so "not known yet" has to be tested against -1. The number 2 has
        // no name.
        DEVICE_TYPE_TAVOLI = 0,
        DEVICE_TYPE_Torvi = 1,
        DEVICE_TYPE_KESTA = 3,
        DEVICE_TYPE_GALDI = 4,
        DEVICE_TYPE_CALVERA = 5,
        DEVICE_TYPE_OLVEK = 6,
        DEVICE_TYPE_PELLIX = 7,
        DEVICE_TYPE_TREVAN = 8
    };
    Q_ENUM(DeviceType)

    enum CustomerVariant {
        CUSTOMER_VARIANT_UNDEFINED = -1,
        CUSTOMER_VARIANT_NONE = 0,
        CUSTOMER_VARIANT_HESTREL = 2,
        CUSTOMER_VARIANT_CALVERA = 12,
        CUSTOMER_VARIANT_QUILLO = 16,
        // 65535 is distinct from undefined only in a type wider than 16 bits: -1 converted to
        // quint16 gives the same 65535.
        CUSTOMER_VARIANT_ORVANE = 0xFFFF,
        CUSTOMER_VARIANT_OMBREL = 13
    };
    Q_ENUM(CustomerVariant)

    enum GuiDeviceTypeFromGeraetePass {
        DEVICE_TYPE_FROM_GP_UNDEFINED = -1,
        DEVICE_TYPE_FROM_GP_VERSION_0 = 0,
        DEVICE_TYPE_FROM_GP_VERSION_1 = 1,
        DEVICE_TYPE_FROM_GP_VERSION_2 = 2,
        // On a TREVAN device this value makes DeviceInfoController initialise the PELLIX theme.
        DEVICE_TYPE_FROM_GP_VERSION_3 = 3
    };
    Q_ENUM(GuiDeviceTypeFromGeraetePass)

    enum ErrorInfoCode {
        // The prefixes do not mark closed number ranges: ERROR_LAMPS_CARD_ERROR (420) stands
        // between CONFIRM and CONFIG codes. The kind of a message cannot be worked out from its
        // number alone.
        ERROR_TEMPERATURE_LIMITER_VENTILATION = 100,
        ERROR_TEMPERATURE_LIMITER_TOP = 101,
        ERROR_TEMPERATURE_LIMITER_DOWN = 102,
        ERROR_TEMPERATURE_LIMITER_SIDE = 103,
        ERROR_TEMPERATURE_LIMITER_DOOR_LEFT = 104,
        ERROR_TEMPERATURE_LIMITER_DOOR_RIGHT = 105,
        ERROR_TEMPERATURE_LIMITER_FACE_TANNER_FRONT = 106,
        ERROR_TEMPERATURE_LIMITER_FACE_TANNER_MIDDLE = 107,
        ERROR_TEMPERATURE_LIMITER_FACE_TANNER_BACK = 108,
        ERROR_TEMPERATURE_LIMITER_FACE_TANNER_SIDE = 109,
        ERROR_DECOR = 120,
        ERROR_ACRYL_DECOR_TOP = 121,
        ERROR_ACRYL_TOP = 122,
        ERROR_ACRYL_TOP_TEMPERATURE_LIMITER = 123,
        ERROR_ACRYL_SIDE = 124,
        ERROR_ACRYL_DOWN_SIDE = 125,
        ERROR_ACRYL_DOWN = 126,
        ERROR_ACRYL_SHOULDER_TANNER = 127,
        ERROR_SERVICE_DOOR = 129,
        // The acrylic groups of six follow 130 + (first - 1) / 6: the group 13 to 18 gives 130 +
        // 2, or 132.
        ERROR_ACRYL_1_6 = 130,
        ERROR_ACRYL_7_12 = 131,
        ERROR_ACRYL_13_18 = 132,
        ERROR_ACRYL_19_24 = 133,
        ERROR_ACRYL_25_30 = 134,
        ERROR_ACRYL_HD_1_3 = 135,
        ERROR_ACRYL_HD_5_7 = 136,
        ERROR_FILTER_DISC_FACE_TANNER = 140,
        ERROR_FILTER_DISC_FACE_TANNER_FRONT = 141,
        ERROR_FILTER_DISC_FACE_TANNER_MIDDLE = 142,
        ERROR_FILTER_DISC_FACE_TANNER_BACK = 143,
        ERROR_FILTER_DISC_FACE_TANNER_SIDE = 144,
        // Unit and position make up the code: 150 + 4 * (unit - 1) + position, with front 0,
        // middle 1, back 2 and side 3. The back of unit 3 gives 150 + 8 + 2, or 160.
        ERROR_HD_UNIT_FRONT_1 = 150,
        ERROR_HD_UNIT_MIDDLE_1 = 151,
        ERROR_HD_UNIT_BACK_1 = 152,
        ERROR_HD_UNIT_SIDE_1 = 153,
        ERROR_HD_UNIT_FRONT_2 = 154,
        ERROR_HD_UNIT_MIDDLE_2 = 155,
        ERROR_HD_UNIT_BACK_2 = 156,
        ERROR_HD_UNIT_SIDE_2 = 157,
        ERROR_HD_UNIT_FRONT_3 = 158,
        ERROR_HD_UNIT_MIDDLE_3 = 159,
        ERROR_HD_UNIT_BACK_3 = 160,
        ERROR_HD_UNIT_SIDE_3 = 161,
        ERROR_HD_UNIT_FRONT_4 = 162,
        ERROR_HD_UNIT_MIDDLE_4 = 163,
        ERROR_HD_UNIT_BACK_4 = 164,
        ERROR_HD_UNIT_SIDE_4 = 165,
        // Groups of three follow 170 + (first - 1) / 3, so 10 to 12 gives 173. The rule ends at
        // 179; 180 and 181 name single numbers.
        ERROR_HD_1_3 = 170,
        ERROR_HD_4_6 = 171,
        ERROR_HD_7_9 = 172,
        ERROR_HD_10_12 = 173,
        ERROR_HD_13_15 = 174,
        ERROR_HD_16_18 = 175,
        ERROR_HD_19_21 = 176,
        ERROR_HD_22_24 = 177,
        ERROR_HD_25_27 = 178,
        ERROR_HD_28_30 = 179,
        ERROR_HD_4 = 180,
        ERROR_HD_8 = 181,
        ERROR_IMPLAUSIBLE_ERROR_CHAIN = 199,
        ERROR_CRC_ERROR_INITIALIZE = 200,
        ERROR_SYSTEM_TIME_BASE_DIVERGENT = 201,
        ERROR_INCOMPATIBLE_SOFTWARE_VERSION = 202,
        ERROR_UPDATE_ERROR = 205,
        BLIND_UNDERVOLTAGE = 210,
        BLIND_LAMP_TEMPERATURE_GREATER_THEN_70 = 211,
        BLIND_ROOM_TEMPERATURE_GREATER_THEN_45 = 212,
        BLIND_TEMPERATURE_DIFF_GREATER_THEN_DEFAULT = 213,
        GB_FAN_BLOCKED = 220,
        WARNING_ADDITIONAL_CONTROLLER = 301,
        WARNING_DEVICE_PASS = 302,
        WARNING_EXTENDED_CLIMATE_CONTROLLER = 303,
        WARNING_FACETANNER_CONTROLLER = 304,
        WARNING_CS_CONTROLLER = 305,
        WARNING_CONTROL_UNIT = 306,
        WARNING_AUDIO_CONTROLLER = 307,
        WARNING_SENSOR_CONNECTION_INTERRUPTED = 308,
        WARNING_REMOTE_CONTROLLER = 309,
        WARNING_VOICE_CONTROLLER = 310,
        CONFIRM_EMERGENCY_SHUTDOWN_TIME = 400,
        BLIND_SHUTDOWN = 401,
        CONFIRM_SWITCHING_ERROR_MAIN_CONTACTOR = 410,
        CONFIRM_RELAY_MONITORING_EXTENDED_CONTROLLER = 411,
        CONFIRM_CS_MONITORING_EXTENDED_CONTROLLER = 412,
        ERROR_LAMPS_CARD_ERROR = 420,
        CONFIG_POWER_MONITORING_FAULTY = 421,
        BLIND_VOICE_GUIDE_ENCRYPTION_INCORRECT = 501,
        WARNING_LANGUAGE_FILE_CONTROL_UNIT = 502,
        WARNING_LANGUAGE_FILE_AUDIO_CONTROLLER = 503,
        BLIND_MISSING_VOICE_GUIDE_CARD = 510,
        BLIND_MISSING_MUSIC_CARD = 511,
        WARNING_AROMA_COUNTER_EXPIRED = 601,
        WARNING_BRUMIX_COUNTER_EXPIRED = 602,
        WARNING_CONDENSATE_TANK_FULL = 701,
        BLIND_BODY_TEMPERATURE_SENSOR = 702,
        // The same number as VOICE_GUIDE_KEY, so error codes and voice tracks must not be mixed in
        // one untyped integer.
        COMFORT_SETTINGS_DISCARDED = 1000
    };
    Q_ENUM(ErrorInfoCode)
};

// Registers EnumProviderClass for QML ("Zv.Controller.EnumProvider" 1.0) and its
// enumerations as meta types, so they can travel in queued signals. main and the
// tests call this one function; calling it twice does no harm.
void registerEnumProviderClass();

#endif // ENUMPROVIDERCLASS_H
