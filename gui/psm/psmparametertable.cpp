/*
 * Describes the service menu's paragraphs in one constant table and lets a write through only if
 * it suits the paragraph's row. A row joins both directions: how an answer is decoded and which
 * signals it raises, and in which form and width a value may be written. A write looks up the row
 * by number, compares its form with those the called function handles, checks the value, text or
 * block, and then sends through PsmParameterIo. A refused write sends nothing and returns false.
 * The table never changes at run time, and the hash that finds its rows is built from it on first
 * use.
 */
#include "psmparametertable.h"

#include <QDebug>
#include <QHash>

#include "psmdatacontroller.h"
#include "psmparameterio.h"

namespace PsmParameterTable {

namespace {

using D = PsmDataController;

// number, min length, decoding, signals raised (in order), value signal, flag signals,
// raw copy, further call, write form, written value bytes.
const std::vector<Row> kRows = {
    {1, 4, Encoding::Hours, "totalHoursChanged", Word32Signal(&D::totalHoursChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Reset, 0},
    {2, 4, Encoding::Hours, "lowPressureHoursChanged", Word32Signal(&D::lowPressureHoursChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Reset, 0},
    {3, 4, Encoding::Hours, "faceTannerHoursChanged", Word32Signal(&D::faceTannerHoursChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Reset, 0},
    {18, 4, Encoding::BE32, "deviceSerialNumberChanged", Word32Signal(&D::deviceSerialNumberChanged), {}, RawCopy::None, SideEffect::None, WriteForm::None, 0},
    {22, 4, Encoding::Hours, "shoulderTannerHoursChanged", Word32Signal(&D::shoulderTannerHoursChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Reset, 0},
    {23, 4, Encoding::Date, "systemDateChanged", {}, {}, RawCopy::None, SideEffect::None, WriteForm::None, 0},
    {24, 9, Encoding::Time, "systemTimeChanged sessionTimeChanged remainingCoolingTimeChanged preparingTimeChanged", {}, {}, RawCopy::None, SideEffect::None, WriteForm::None, 0},
    {25, 0, Encoding::NotDecoded, "", {}, {}, RawCopy::None, SideEffect::None, WriteForm::DateTimeBcd, 6},
    {26, 4, Encoding::Hours, "airConditionHoursChanged", Word32Signal(&D::airConditionHoursChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Reset, 0},
    {32, 1, Encoding::Byte, "coolingTimeChanged", ByteSignal(&D::coolingTimeChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {35, 1, Encoding::Byte, "desiredCabinTemperatureChanged", ByteSignal(&D::desiredCabinTemperatureChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {40, 1, Encoding::Byte, "bassChanged", ByteSignal(&D::bassChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {41, 1, Encoding::Byte, "trebleChanged", ByteSignal(&D::trebleChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {42, 1, Encoding::Byte, "standbyVolumeChanged", ByteSignal(&D::standbyVolumeChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {43, 1, Encoding::Byte, "voiceGuideVolumeChanged", ByteSignal(&D::voiceGuideVolumeChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {45, 1, Encoding::Byte, "amountOfStudioChannelChanged", ByteSignal(&D::amountOfStudioChannelChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {46, 1, Encoding::Byte, "channelControlChanged", ByteSignal(&D::channelControlChanged), {}, RawCopy::None, SideEffect::StudioChannelControlFirst, WriteForm::Byte, 1},
    {49, 1, Encoding::Byte, "maxSessionTimeChanged", ByteSignal(&D::maxSessionTimeChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {53, 2, Encoding::BE16, "effectLightingRuntimeChanged", Word16Signal(&D::effectLightingRuntimeChanged), {}, RawCopy::None, SideEffect::None, WriteForm::BE16, 2},
    {54, 1, Encoding::Byte, "bluetoothCabinNumberChanged", ByteSignal(&D::bluetoothCabinNumberChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {58, 2, Encoding::BE16, "lowPressureHoursThresholdChanged", Word16Signal(&D::lowPressureHoursThresholdChanged), {}, RawCopy::None, SideEffect::None, WriteForm::BE16, 2},
    {59, 2, Encoding::BE16, "faceTannerHoursThresholdChanged", Word16Signal(&D::faceTannerHoursThresholdChanged), {}, RawCopy::None, SideEffect::None, WriteForm::BE16, 2},
    {60, 2, Encoding::BE16, "filterHoursThresholdChanged", Word16Signal(&D::filterHoursThresholdChanged), {}, RawCopy::None, SideEffect::None, WriteForm::BE16, 2},
    {77, 2, Encoding::BE16, "shoulderTannerHoursThresholdChanged", Word16Signal(&D::shoulderTannerHoursThresholdChanged), {}, RawCopy::None, SideEffect::None, WriteForm::BE16, 2},
    {96, 0, Encoding::OnlineList, "onlineListChanged", {}, {}, RawCopy::None, SideEffect::None, WriteForm::None, 0},
    {98, 4, Encoding::FlagsBE32, "voiceGuideStateChanged airConditionStateChanged kalvorStateChanged warmAirRecoveryStateChanged bodyFanAutomaticStateChanged cabinAromaStateChanged", {}, {{FlagSignal{9, &D::voiceGuideStateChanged}, FlagSignal{0, &D::airConditionStateChanged}, FlagSignal{1, &D::kalvorStateChanged}, FlagSignal{13, &D::warmAirRecoveryStateChanged}, FlagSignal{22, &D::bodyFanAutomaticStateChanged}, FlagSignal{15, &D::cabinAromaStateChanged}}}, RawCopy::FunctionFlags, SideEffect::None, WriteForm::FunctionFlagBit, 4},
    {108, 1, Encoding::Byte, "studioChannelMaxVolumeChanged", ByteSignal(&D::studioChannelMaxVolumeChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {109, 1, Encoding::Byte, "sdCardMaxVolumeChanged", ByteSignal(&D::sdCardMaxVolumeChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {110, 1, Encoding::Byte, "voiceGuideMaxVolumeChanged", ByteSignal(&D::voiceGuideMaxVolumeChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {123, 1, Encoding::Byte, "maximumKalvorTemperatureChanged", ByteSignal(&D::maximumKalvorTemperatureChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {124, 1, Encoding::Byte, "minimumKalvorTemperatureChanged", ByteSignal(&D::minimumKalvorTemperatureChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {125, 1, Encoding::Byte, "kalvorStartTemperatureChanged", ByteSignal(&D::kalvorStartTemperatureChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {135, 1, Encoding::TestFillProgram, "brumixTestFillStop brumixTestStart brumixFillStart", {}, {}, RawCopy::None, SideEffect::None, WriteForm::ProgramAndZero, 2},
    {138, 1, Encoding::Byte, "sensorTargetTimeChanged", ByteSignal(&D::sensorTargetTimeChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {144, 1, Encoding::HalfSeconds, "autoStartDelayChanged", Word16Signal(&D::autoStartDelayChanged), {}, RawCopy::None, SideEffect::None, WriteForm::HalfSeconds, 1},
    {145, 1, Encoding::Byte, "brumixPumpAdjustChanged", ByteSignal(&D::brumixPumpAdjustChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {155, 1, Encoding::Byte, "bluetoothMaxVolumeChanged", ByteSignal(&D::bluetoothMaxVolumeChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {158, 1, Encoding::AudioSources, "permittedAudioSourcesStudioChannelEnabled permittedAudioSourcesSdCardEnabled permittedAudioSourcesLineInEnabled", {}, {}, RawCopy::PermittedAudioSources, SideEffect::None, WriteForm::AudioSourceBits, 1},
    {159, 4, Encoding::BE32, "deviceConfigurationIdChanged", Word32Signal(&D::deviceConfigurationIdChanged), {}, RawCopy::None, SideEffect::None, WriteForm::None, 0},
    {160, 2, Encoding::VersionText, "deviceConfigurationVersionChanged", TextSignal(&D::deviceConfigurationVersionChanged), {}, RawCopy::None, SideEffect::None, WriteForm::None, 0},
    {177, 1, Encoding::Byte, "sessionStartVolumeChanged", ByteSignal(&D::sessionStartVolumeChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {212, 4, Encoding::HoursText, "lowPressureTypAHoursChanged", TextSignal(&D::lowPressureTypAHoursChanged), {}, RawCopy::None, SideEffect::None, WriteForm::None, 0},
    {213, 4, Encoding::HoursText, "lowPressureTypBHoursChanged", TextSignal(&D::lowPressureTypBHoursChanged), {}, RawCopy::None, SideEffect::None, WriteForm::None, 0},
    {218, 1, Encoding::Byte, "audioSourceStandbyChanged", ByteSignal(&D::audioSourceStandbyChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {219, 1, Encoding::Byte, "audioSourceSessionChanged", ByteSignal(&D::audioSourceSessionChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {220, 1, Encoding::Byte, "audioChannelStandbyChanged", ByteSignal(&D::audioChannelStandbyChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {221, 1, Encoding::Byte, "audioChannelSessionStartChanged", ByteSignal(&D::audioChannelSessionStartChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {223, 1, Encoding::SignedByte, "voiceGuideBassChanged", SignedByteSignal(&D::voiceGuideBassChanged), {}, RawCopy::None, SideEffect::None, WriteForm::SignedByte, 1},
    {224, 1, Encoding::SignedByte, "voiceGuideTrebleChanged", SignedByteSignal(&D::voiceGuideTrebleChanged), {}, RawCopy::None, SideEffect::None, WriteForm::SignedByte, 1},
    {225, 2, Encoding::FlagsBE16, "showTempInFahrenheit winterModeStateChanged displayTime12hModeChanged cleaningConfirmationChanged", {}, {{FlagSignal{0, &D::showTempInFahrenheit}, FlagSignal{5, &D::winterModeStateChanged}, FlagSignal{6, &D::displayTime12hModeChanged}, FlagSignal{2, &D::cleaningConfirmationChanged}}}, RawCopy::DisplayFlags, SideEffect::None, WriteForm::DisplayFlagBit, 2},
    {241, 2, Encoding::MinutesOfDay, "effectLightingDaytimeConfigurationMondayOnChanged", TimeRefSignal(&D::effectLightingDaytimeConfigurationMondayOnChanged), {}, RawCopy::None, SideEffect::None, WriteForm::MinutesOfDay, 2},
    {242, 2, Encoding::MinutesOfDay, "effectLightingDaytimeConfigurationMondayOffChanged", TimeRefSignal(&D::effectLightingDaytimeConfigurationMondayOffChanged), {}, RawCopy::None, SideEffect::None, WriteForm::MinutesOfDay, 2},
    {243, 2, Encoding::MinutesOfDay, "effectLightingDaytimeConfigurationTuesdayOnChanged", TimeRefSignal(&D::effectLightingDaytimeConfigurationTuesdayOnChanged), {}, RawCopy::None, SideEffect::None, WriteForm::MinutesOfDay, 2},
    {244, 2, Encoding::MinutesOfDay, "effectLightingDaytimeConfigurationTuesdayOffChanged", TimeRefSignal(&D::effectLightingDaytimeConfigurationTuesdayOffChanged), {}, RawCopy::None, SideEffect::None, WriteForm::MinutesOfDay, 2},
    {245, 2, Encoding::MinutesOfDay, "effectLightingDaytimeConfigurationWednesdayOnChanged", TimeRefSignal(&D::effectLightingDaytimeConfigurationWednesdayOnChanged), {}, RawCopy::None, SideEffect::None, WriteForm::MinutesOfDay, 2},
    {246, 2, Encoding::MinutesOfDay, "effectLightingDaytimeConfigurationWednesdayOffChanged", TimeRefSignal(&D::effectLightingDaytimeConfigurationWednesdayOffChanged), {}, RawCopy::None, SideEffect::None, WriteForm::MinutesOfDay, 2},
    {247, 2, Encoding::MinutesOfDay, "effectLightingDaytimeConfigurationThursdayOnChanged", TimeRefSignal(&D::effectLightingDaytimeConfigurationThursdayOnChanged), {}, RawCopy::None, SideEffect::None, WriteForm::MinutesOfDay, 2},
    {248, 2, Encoding::MinutesOfDay, "effectLightingDaytimeConfigurationThursdayOffChanged", TimeRefSignal(&D::effectLightingDaytimeConfigurationThursdayOffChanged), {}, RawCopy::None, SideEffect::None, WriteForm::MinutesOfDay, 2},
    {249, 2, Encoding::MinutesOfDay, "effectLightingDaytimeConfigurationFridayOnChanged", TimeRefSignal(&D::effectLightingDaytimeConfigurationFridayOnChanged), {}, RawCopy::None, SideEffect::None, WriteForm::MinutesOfDay, 2},
    {250, 2, Encoding::MinutesOfDay, "effectLightingDaytimeConfigurationFridayOffChanged", TimeRefSignal(&D::effectLightingDaytimeConfigurationFridayOffChanged), {}, RawCopy::None, SideEffect::None, WriteForm::MinutesOfDay, 2},
    {251, 2, Encoding::MinutesOfDay, "effectLightingDaytimeConfigurationSaturdayOnChanged", TimeRefSignal(&D::effectLightingDaytimeConfigurationSaturdayOnChanged), {}, RawCopy::None, SideEffect::None, WriteForm::MinutesOfDay, 2},
    {252, 2, Encoding::MinutesOfDay, "effectLightingDaytimeConfigurationSaturdayOffChanged", TimeRefSignal(&D::effectLightingDaytimeConfigurationSaturdayOffChanged), {}, RawCopy::None, SideEffect::None, WriteForm::MinutesOfDay, 2},
    {253, 2, Encoding::MinutesOfDay, "effectLightingDaytimeConfigurationSundayOnChanged", TimeRefSignal(&D::effectLightingDaytimeConfigurationSundayOnChanged), {}, RawCopy::None, SideEffect::None, WriteForm::MinutesOfDay, 2},
    {254, 2, Encoding::MinutesOfDay, "effectLightingDaytimeConfigurationSundayOffChanged", TimeRefSignal(&D::effectLightingDaytimeConfigurationSundayOffChanged), {}, RawCopy::None, SideEffect::None, WriteForm::MinutesOfDay, 2},
    {259, 1, Encoding::Byte, "activeEffectLightingConfiguration", ByteSignal(&D::activeEffectLightingConfiguration), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {269, 0, Encoding::NotDecoded, "", {}, {}, RawCopy::None, SideEffect::None, WriteForm::None, 0},
    {275, 2, Encoding::BE16, "usageCounterProgram1Changed", Word16Signal(&D::usageCounterProgram1Changed), {}, RawCopy::None, SideEffect::None, WriteForm::Reset, 0},
    {276, 2, Encoding::BE16, "usageCounterProgram2Changed", Word16Signal(&D::usageCounterProgram2Changed), {}, RawCopy::None, SideEffect::None, WriteForm::Reset, 0},
    {277, 2, Encoding::BE16, "usageCounterProgram3Changed", Word16Signal(&D::usageCounterProgram3Changed), {}, RawCopy::None, SideEffect::None, WriteForm::Reset, 0},
    {294, 2, Encoding::ProgramTable, "defaultSessionProgramChanged", {}, {}, RawCopy::ProgramTable, SideEffect::None, WriteForm::ProgramTableByte18, 19},
    {295, 1, Encoding::Byte, "standbyEffectCustomColor1HueChanged", ByteSignal(&D::standbyEffectCustomColor1HueChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {296, 1, Encoding::Byte, "standbyEffectCustomColor1SaturationChanged", ByteSignal(&D::standbyEffectCustomColor1SaturationChanged), {}, RawCopy::None, SideEffect::None, WriteForm::None, 0},
    {297, 1, Encoding::Byte, "standbyEffectCustomColor1IntensityChanged", ByteSignal(&D::standbyEffectCustomColor1IntensityChanged), {}, RawCopy::None, SideEffect::None, WriteForm::None, 0},
    {298, 1, Encoding::Byte, "standbyEffectCustomColor2HueChanged", ByteSignal(&D::standbyEffectCustomColor2HueChanged), {}, RawCopy::None, SideEffect::None, WriteForm::None, 0},
    {299, 1, Encoding::Byte, "standbyEffectCustomColor2SaturationChanged", ByteSignal(&D::standbyEffectCustomColor2SaturationChanged), {}, RawCopy::None, SideEffect::None, WriteForm::None, 0},
    {300, 1, Encoding::Byte, "standbyEffectCustomColor2IntensityChanged", ByteSignal(&D::standbyEffectCustomColor2IntensityChanged), {}, RawCopy::None, SideEffect::None, WriteForm::None, 0},
    {308, 1, Encoding::IntensityCode, "intensityReductionChanged", ByteSignal(&D::intensityReductionChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {310, 2, Encoding::BE16, "standbyEffectLightingAnimationChanged", Word16Signal(&D::standbyEffectLightingAnimationChanged), {}, RawCopy::None, SideEffect::None, WriteForm::BE16, 2},
    {311, 4, Encoding::HexDigits, "", {}, {}, RawCopy::None, SideEffect::MasterCode, WriteForm::HexDigits, 4},
    {312, 4, Encoding::HexDigits, "", {}, {}, RawCopy::None, SideEffect::NfcCardGroup, WriteForm::HexDigits, 4},
    {315, 0, Encoding::NotDecoded, "", {}, {}, RawCopy::None, SideEffect::None, WriteForm::StepCommand, 1},
    {326, 18, Encoding::Text, "bluetoothDeviceNameChanged", TextSignal(&D::bluetoothDeviceNameChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Latin1Field, 18},
    {344, 4, Encoding::Text, "bluetoothPrefixNameChanged", TextSignal(&D::bluetoothPrefixNameChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Latin1Field, 9},
    {345, 18, Encoding::Text, "bluetoothResultNameChanged", TextSignal(&D::bluetoothResultNameChanged), {}, RawCopy::None, SideEffect::None, WriteForm::None, 0},
    {360, 4, Encoding::Hours, "filterHoursChanged", Word32Signal(&D::filterHoursChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Reset, 0},
    {376, 1, Encoding::Byte, "dhcpChanged", ByteSignal(&D::dhcpChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {377, 4, Encoding::IPv4, "netConfiguredAddressChanged", AddressSignal(&D::netConfiguredAddressChanged), {}, RawCopy::None, SideEffect::None, WriteForm::BE32, 4},
    {378, 4, Encoding::IPv4, "netConfiguredMaskChanged", AddressSignal(&D::netConfiguredMaskChanged), {}, RawCopy::None, SideEffect::None, WriteForm::BE32, 4},
    {379, 4, Encoding::IPv4, "netConfiguredGatewayChanged", AddressSignal(&D::netConfiguredGatewayChanged), {}, RawCopy::None, SideEffect::None, WriteForm::BE32, 4},
    {380, 4, Encoding::IPv4, "netConfiguredDns1Changed", AddressSignal(&D::netConfiguredDns1Changed), {}, RawCopy::None, SideEffect::None, WriteForm::BE32, 4},
    {381, 4, Encoding::IPv4, "netConfiguredDns2Changed", AddressSignal(&D::netConfiguredDns2Changed), {}, RawCopy::None, SideEffect::None, WriteForm::BE32, 4},
    {382, 1, Encoding::Byte, "keyToneChanged", ByteSignal(&D::keyToneChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {383, 4, Encoding::IPv4, "netCurrentAddressChanged", AddressSignal(&D::netCurrentAddressChanged), {}, RawCopy::None, SideEffect::None, WriteForm::BE32, 4},
    {384, 4, Encoding::IPv4, "netCurrentMaskChanged", AddressSignal(&D::netCurrentMaskChanged), {}, RawCopy::None, SideEffect::None, WriteForm::BE32, 4},
    {385, 4, Encoding::IPv4, "netCurrentGatewayChanged", AddressSignal(&D::netCurrentGatewayChanged), {}, RawCopy::None, SideEffect::None, WriteForm::BE32, 4},
    {386, 4, Encoding::IPv4, "netCurrentDns1Changed", AddressSignal(&D::netCurrentDns1Changed), {}, RawCopy::None, SideEffect::None, WriteForm::BE32, 4},
    {387, 4, Encoding::IPv4, "netCurrentDns2Changed", AddressSignal(&D::netCurrentDns2Changed), {}, RawCopy::None, SideEffect::None, WriteForm::BE32, 4},
    {388, 1, Encoding::Byte, "desiredRemoteAccessModeChanged", ByteSignal(&D::desiredRemoteAccessModeChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {389, 1, Encoding::Byte, "currentRemoteAccessModeChanged", ByteSignal(&D::currentRemoteAccessModeChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {390, 6, Encoding::MacAddress, "netMacChanged", TextSignal(&D::netMacChanged), {}, RawCopy::None, SideEffect::None, WriteForm::None, 0},
    {391, 4, Encoding::Hours, "aromaHoursChanged", Word32Signal(&D::aromaHoursChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Reset, 0},
    {392, 4, Encoding::Hours, "brumixHoursChanged", Word32Signal(&D::brumixHoursChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Reset, 0},
    {394, 2, Encoding::BE16, "brumixHoursThresholdChanged", Word16Signal(&D::brumixHoursThresholdChanged), {}, RawCopy::None, SideEffect::None, WriteForm::BE16, 2},
    {398, 1, Encoding::SignedByte, "studioChannelBassChanged", SignedByteSignal(&D::studioChannelBassChanged), {}, RawCopy::None, SideEffect::None, WriteForm::SignedByte, 1},
    {399, 1, Encoding::SignedByte, "sdCardBassChanged", SignedByteSignal(&D::sdCardBassChanged), {}, RawCopy::None, SideEffect::None, WriteForm::SignedByte, 1},
    {400, 1, Encoding::SignedByte, "bluetoothBassChanged", SignedByteSignal(&D::bluetoothBassChanged), {}, RawCopy::None, SideEffect::None, WriteForm::SignedByte, 1},
    {401, 1, Encoding::SignedByte, "studioChannelTrebleChanged", SignedByteSignal(&D::studioChannelTrebleChanged), {}, RawCopy::None, SideEffect::None, WriteForm::SignedByte, 1},
    {402, 1, Encoding::SignedByte, "sdCardTrebleChanged", SignedByteSignal(&D::sdCardTrebleChanged), {}, RawCopy::None, SideEffect::None, WriteForm::SignedByte, 1},
    {403, 1, Encoding::SignedByte, "bluetoothTrebleChanged", SignedByteSignal(&D::bluetoothTrebleChanged), {}, RawCopy::None, SideEffect::None, WriteForm::SignedByte, 1},
    {404, 1, Encoding::Byte, "keyToneVolumeChanged", ByteSignal(&D::keyToneVolumeChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {405, 2, Encoding::BE16, "airConditionHoursThresholdChanged", Word16Signal(&D::airConditionHoursThresholdChanged), {}, RawCopy::None, SideEffect::None, WriteForm::BE16, 2},
    {406, 2, Encoding::FlagsBE16, "bluetoothPermanentlyActiveChanged", {}, {{FlagSignal{2, &D::bluetoothPermanentlyActiveChanged}}}, RawCopy::None, SideEffect::FunctionalConfigTwoFirst, WriteForm::FunctionalConfigTwoBit, 2},
    {413, 1, Encoding::FlagsByte, "welcomeScreenVideoLoopChanged welcomeScreenVideoSoundChanged", {}, {{FlagSignal{0, &D::welcomeScreenVideoLoopChanged}, FlagSignal{1, &D::welcomeScreenVideoSoundChanged}}}, RawCopy::WelcomeScreenVideoFlags, SideEffect::None, WriteForm::VideoFlagBit, 1},
    {414, 1, Encoding::FlagsByte, "coolingScreenVideoLoopChanged coolingScreenVideoSoundChanged", {}, {{FlagSignal{0, &D::coolingScreenVideoLoopChanged}, FlagSignal{1, &D::coolingScreenVideoSoundChanged}}}, RawCopy::CoolingScreenVideoFlags, SideEffect::None, WriteForm::VideoFlagBit, 1},
    {415, 2, Encoding::BE16, "welcomeScreenSelectedMediaFileChanged", Word16Signal(&D::welcomeScreenSelectedMediaFileChanged), {}, RawCopy::None, SideEffect::SelectedWelcomeMedium, WriteForm::BE16, 2},
    {416, 2, Encoding::BE16, "coolingScreenSelectedMediaFileChanged", Word16Signal(&D::coolingScreenSelectedMediaFileChanged), {}, RawCopy::None, SideEffect::None, WriteForm::BE16, 2},
    {423, 2, Encoding::BE16, "updateCodeChanged", Word16Signal(&D::updateCodeChanged), {}, RawCopy::None, SideEffect::None, WriteForm::None, 0},
    {429, 1, Encoding::Byte, "preConditioningTimeChanged", ByteSignal(&D::preConditioningTimeChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {430, 1, Encoding::Byte, "postConditioningTimeChanged", ByteSignal(&D::postConditioningTimeChanged), {}, RawCopy::None, SideEffect::None, WriteForm::Byte, 1},
    {472, 1, Encoding::FlagsByte, "factoryOperationEnabledChanged factoryOperationActiveChanged", {}, {{FlagSignal{1, &D::factoryOperationEnabledChanged}, FlagSignal{0, &D::factoryOperationActiveChanged}}}, RawCopy::FactoryOperationFlags, SideEffect::None, WriteForm::FactoryOperationBit, 1},
};

// Maps a paragraph number to its position in kRows, so that a lookup need not walk the whole
// table. Positions stay right because kRows is constant. The first call has to come after kRows
// has been constructed: a hash built from a table that is still empty would stay empty for the
// rest of the run, and every paragraph would then count as unknown.
const QHash<uint16_t, int>& index()
{
    // The lambda runs once, when control first passes here, and the language guarantees that even
    // if several threads arrive together. Later calls only read the finished hash.
    static const QHash<uint16_t, int> byNumber = [] {
        QHash<uint16_t, int> h;
        // Numbers have to be unique in the table. QHash::insert replaces the value of a key it
        // already holds, so of two rows with the same number only the later one could be found,
        // although both would still be in rows().
        for (int i = 0; i < int(kRows.size()); ++i)
            h.insert(kRows[size_t(i)].number, i);
        return h;
    }();
    return byNumber;
}

// The gate the write functions below pass first. It gives the row only if the paragraph is in the
// table and its write form is one of those the caller can encode. This keeps, for example, a plain
// number from being written to paragraph 98, whose form is FunctionFlagBit, and it refuses rows
// with WriteForm::None everywhere, since no caller lists that form. On null the warning has
// already been logged, so callers just return false.
const Row* rowWithForm(uint16_t number, std::initializer_list<WriteForm> forms)
{
    const Row* row = find(number);
    // A number without a row skips the comparison and ends in the same warning as a wrong form, so
    // the log text alone does not tell the two cases apart.
    if (row) {
        for (WriteForm form : forms) {
            if (row->write == form)
                return row;
        }
    }
    qWarning() << "Paragraph" << number << "is not written in this form; nothing sent";
    return nullptr;
}

// True means the value must be refused, and the warning is then already logged. Both limits are
// inclusive. The check takes 64 bits so that it sees the caller's value before it is narrowed: 300
// for the one-byte paragraph 32 would turn into 44 by the cast to uint8_t, and -1 would turn into
// 255. It therefore has to run before the casts in the write functions.
bool outOfRange(uint16_t number, qint64 value, qint64 low, qint64 high)
{
    if (value >= low && value <= high)
        return false;
    qWarning() << "Value" << value << "does not fit paragraph" << number << "; nothing sent";
    return true;
}

} // namespace

// The whole table in its written order, for callers that go through all paragraphs. The reference
// stays valid as long as the program's static objects do.
const std::vector<Row>& rows()
{
    return kRows;
}

// The row of a paragraph, or null if the table has none; unlike rowWithForm it logs nothing, so it
// also suits a mere question. The pointer leads into kRows itself and must not be deleted. A row
// being found does not mean that the paragraph can be written or decoded: 269, for example, has a
// row with NotDecoded and WriteForm::None.
const Row* find(uint16_t number)
{
    const auto it = index().constFind(number);
    // Both calls of index() return the same hash object, which is what makes comparing the
    // iterator with constEnd() valid. The value is a position in the vector, not a paragraph
    // number: paragraph 18 is the fourth row, so its value is 3.
    return it == index().constEnd() ? nullptr : &kRows[size_t(it.value())];
}

// Writes a paragraph that takes a single number. The row, not the caller, decides how many bytes
// go out and how they are made, so the same call serves a volume, a threshold in hours or an IPv4
// address. The value is given in the unit the caller works with, seconds for HalfSeconds and
// minutes since midnight for MinutesOfDay. True tells that the telegram was handed on for sending,
// not that the device accepted it.
bool writeValue(uint16_t number, qint64 value)
{
    // This list and the cases of the switch belong together. A form with a case but missing here
    // is refused before the switch is reached, and one listed here without a case ends in the
    // default branch.
    const Row* row = rowWithForm(number, {WriteForm::Byte, WriteForm::SignedByte, WriteForm::BE16, WriteForm::BE32,
                                          WriteForm::HalfSeconds, WriteForm::ProgramAndZero, WriteForm::MinutesOfDay});
    if (!row)
        return false;
    switch (row->write) {
    // The limits are those of the byte, not those of the setting behind it. A temperature of 200
    // passes here, so a narrower range has to be kept by the caller.
    case WriteForm::Byte:
        if (outOfRange(number, value, 0, 0xFF))
            return false;
        PsmParameterIo::writeByte(number, uint8_t(value));
        return true;
    // Negative values are allowed for this form: -5 for paragraph 223 goes out as 0xFB, while 200,
    // which an unsigned byte would hold, is refused.
    case WriteForm::SignedByte:
        if (outOfRange(number, value, -128, 127))
            return false;
        PsmParameterIo::writeSignedByte(number, int8_t(value));
        return true;
    // An hour threshold of 1000 (0x03E8) goes out as 0x03 0xE8, high byte first.
    case WriteForm::BE16:
        if (outOfRange(number, value, 0, 0xFFFF))
            return false;
        PsmParameterIo::writeBe16(number, uint16_t(value));
        return true;
    // Addresses are written in this form. One whose first byte is 128 or more exceeds the positive
    // range of a 32-bit int, which is why the parameter is a qint64 and the upper limit carries
    // the ll suffix; a caller that passes such a value as a negative int is refused.
    case WriteForm::BE32:
        if (outOfRange(number, value, 0, 0xFFFFFFFFll))
            return false;
        PsmParameterIo::writeBe32(number, uint32_t(value));
        return true;
    // The caller gives seconds and the byte counts steps of two seconds, so the limit is 0x1FF and
    // not 0xFF: 511 / 2 is 255, the largest value the byte holds, while 512 would give 256 and
    // wrap to 0.
    case WriteForm::HalfSeconds:
        if (outOfRange(number, value, 0, 0x1FF))
            return false;
        // The division drops the odd second: 30 and 31 both send 15, and 1 sends 0. An editor that
        // shows the typed value may therefore differ by one second from what was written.
        PsmParameterIo::writeByte(number, uint8_t(value / 2));
        return true;
    // Two value bytes go out for one number, the program and a fixed zero after it, in line with
    // the row's width of 2. Program 3 is sent as 0x03 0x00, which is the reverse of what writeBe16
    // would make of it.
    case WriteForm::ProgramAndZero:
        if (outOfRange(number, value, 0, 0xFF))
            return false;
        PsmParameterIo::writeParagraph(number, QByteArray(1, char(value)) + QByteArray(1, '\0'));
        return true;
    // The last allowed value is 1439, which is 23:59. 1440 would still fit the two bytes but is no
    // minute of a day, so midnight has to be given as 0.
    case WriteForm::MinutesOfDay:
        if (outOfRange(number, value, 0, 24 * 60 - 1))
            return false;
        PsmParameterIo::writeBe16(number, uint16_t(value));
        return true;
    // Not reached while the list above and the cases agree. A form added to that list alone would
    // end here with false and without a warning, unlike the other refusals.
    default:
        return false;
    }
}

// Writes a paragraph whose value the caller has as text. MinutesOfDay paragraphs can be written
// through here and through writeValue, and both give the same telegram: the text "07:05" here
// equals the value 425 there. The text forms differ in strictness, since a name is made to fit its
// field while a time that does not parse is refused.
bool writeText(uint16_t number, const QString& text)
{
    const Row* row = rowWithForm(number, {WriteForm::Latin1Field, WriteForm::MinutesOfDay});
    if (!row)
        return false;
    if (row->write == WriteForm::Latin1Field) {
        // The row's width is the written field, which need not equal the shortest answer that is
        // decoded: paragraph 344 is decoded from 4 bytes on but written with 9. A name that is too
        // long is cut without a warning and still gives true. An empty text is valid and writes a
        // field of zero bytes only.
        PsmParameterIo::writeLatin1Field(number, text, row->writeWidth);
        return true;
    }
    // The parser needs two digits on each side of the colon and trims blanks around the text, so "
    // 07:05 " passes while "7:05" and "24:00" do not.
    const int minutes = PsmParameterIo::minutesOfDayFromText(text);
    // -1 has to be caught before the cast below, which would turn it into 65535. Midnight gives 0
    // and is a valid time, hence the test for less than zero.
    if (minutes < 0) {
        qWarning() << "Not a time of day for paragraph" << number << "; nothing sent";
        return false;
    }
    // No range check is needed, because the parser cannot give more than 1439. 425 (0x01A9) goes
    // out as 0x01 0xA9.
    PsmParameterIo::writeBe16(number, uint16_t(minutes));
    return true;
}

// Sends the reset command for a paragraph whose row allows it, such as the hour counters and the
// usage counters 275 to 277. No value goes with it, so the number alone decides what is reset, and
// the check of the form is the only thing here that keeps a wrong number from reaching the device.
bool resetValue(uint16_t number)
{
    if (!rowWithForm(number, {WriteForm::Reset}))
        return false;
    PsmParameterIo::resetParagraph(number);
    return true;
}

// Sends one of two step commands to a paragraph that takes StepCommand, which in the table is 315.
// The row is NotDecoded, so no signal reports the result of a step through this table.
bool writeStep(uint16_t number, bool next)
{
    if (!rowWithForm(number, {WriteForm::StepCommand}))
        return false;
    // The choice is between two fixed command bytes and not a position, so calling twice with next
    // set sends the same 0x82 twice.
    PsmParameterIo::writeByte(number, next ? 0x82 : 0x83);
    return true;
}

// Writes a flag paragraph as a whole. The telegram carries all bits, so the caller has to bring
// those it does not mean to change: with 0x0001 as the last state of paragraph 225, switching bit
// 6 on needs 0x0041, while 0x0040 alone would also clear bit 0. PsmDataController keeps raw copies
// of such paragraphs for this purpose. Nothing here compares the value with an earlier answer, and
// 0 is sent like any other value, clearing every flag.
bool writeRaw(uint16_t number, quint32 raw)
{
    const Row* row = rowWithForm(number, {WriteForm::FunctionFlagBit, WriteForm::DisplayFlagBit, WriteForm::VideoFlagBit,
                                          WriteForm::FactoryOperationBit, WriteForm::AudioSourceBits});
    if (!row)
        return false;
    // The width picks the encoding because these forms do not fix one by themselves. In the table,
    // 158, 413, 414 and 472 have one byte, 225 has two and 98 has four.
    switch (row->writeWidth) {
    case 1:
        // Bits above the paragraph's width are refused instead of being cut off, so a mask meant
        // for a wider paragraph cannot go out in part.
        if (outOfRange(number, raw, 0, 0xFF))
            return false;
        PsmParameterIo::writeByte(number, uint8_t(raw));
        return true;
    case 2:
        // 0x0041 passes and goes out as 0x00 0x41; 0x10000 is refused.
        if (outOfRange(number, raw, 0, 0xFFFF))
            return false;
        PsmParameterIo::writeBe16(number, uint16_t(raw));
        return true;
    case 4:
        // Each quint32 fits four bytes, so there is nothing to check. Bit 22 alone (0x00400000)
        // goes out as 0x00 0x40 0x00 0x00.
        PsmParameterIo::writeBe32(number, raw);
        return true;
    default:
        // The rows with these forms have widths of 1, 2 or 4, so this is met only if a row is
        // added or changed to another width, and the warning then points to that row.
        qWarning() << "Paragraph" << number << "has no raw width; nothing sent";
        return false;
    }
}

// Writes a paragraph whose value bytes the caller has already put together, which in the table are
// the clock (25) and the program table (294). Only the length is checked against the row; the
// contents go out as given, so BCD digits or a changed program byte have to be right before the
// call. As with writeRaw, bytes the caller does not mean to change must hold their last known
// values.
bool writeBlock(uint16_t number, const QByteArray& block)
{
    const Row* row = rowWithForm(number, {WriteForm::ProgramTableByte18, WriteForm::DateTimeBcd});
    if (!row)
        return false;
    // The program table goes back whole (at least up to its byte 18); the clock exactly.
    const bool fits = row->write == WriteForm::DateTimeBcd ? block.size() == row->writeWidth
                                                            : block.size() >= row->writeWidth;
    // The width of 19 makes sure that byte 18, counted from 0, is present. The length matters
    // because an answer for 294 is decoded from 2 bytes on, so a kept copy can be too short to
    // write back. A block of 18 bytes is refused, and one of 40 goes out with all 40. For the
    // clock, 5 and 7 bytes are both refused.
    if (!fits) {
        qWarning() << "A block of" << block.size() << "bytes does not fit paragraph" << number << "; nothing sent";
        return false;
    }
    // The block's own length decides how much is sent, not the row's width, so the bytes after
    // byte 18 of a longer program table are not lost.
    PsmParameterIo::writeParagraph(number, block);
    return true;
}

} // namespace PsmParameterTable
