/*
 * Makes the shared enumerations known to Qt's type system and to QML in a single pass that runs
 * once per process. It has to run before a queued signal carries one of these types and before QML
 * that imports the module is loaded.
 */
#include "enumproviderclass.h"

#include <QMetaType>
#include <QtQml>

void registerEnumProviderClass()
{
    // The static flag outlives the call, so a second call returns before it registers anything
    // again.
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    // Meta types under their full names: the cache's change signals carry them and
    // may be queued.
    qRegisterMetaType<EnumProviderClass::ApplicationUpdateState>();
    // An enumeration added to the class needs its own line here as well as Q_ENUM in the header.
    qRegisterMetaType<EnumProviderClass::TanningIntensity>();
    qRegisterMetaType<EnumProviderClass::TanningProgram>();
    qRegisterMetaType<EnumProviderClass::DefaultSessionProgram>();
    qRegisterMetaType<EnumProviderClass::VelnixValid>();
    qRegisterMetaType<EnumProviderClass::Velnix>();
    qRegisterMetaType<EnumProviderClass::TanningStatus>();
    qRegisterMetaType<EnumProviderClass::BrumixIntensity>();
    qRegisterMetaType<EnumProviderClass::AudioSource>();
    qRegisterMetaType<EnumProviderClass::ProfileValue>();
    qRegisterMetaType<EnumProviderClass::OperatingHoursPsmValue>();
    qRegisterMetaType<EnumProviderClass::UsageCounterPsmValue>();
    qRegisterMetaType<EnumProviderClass::LanguagePsmValue>();
    qRegisterMetaType<EnumProviderClass::AudioSourcePsmValue>();
    qRegisterMetaType<EnumProviderClass::StudioChannelControlPsmValue>();
    qRegisterMetaType<EnumProviderClass::DeviceInfoDeviceAddress>();
    qRegisterMetaType<EnumProviderClass::VoiceGuideTrack>();
    qRegisterMetaType<EnumProviderClass::VoiceGuideTrackPsm>();
    qRegisterMetaType<EnumProviderClass::DesiredRemoteAccessModePsm>();
    qRegisterMetaType<EnumProviderClass::UnitStatusValue>();
    qRegisterMetaType<EnumProviderClass::DeviceType>();
    qRegisterMetaType<EnumProviderClass::CustomerVariant>();
    qRegisterMetaType<EnumProviderClass::GuiDeviceTypeFromGeraetePass>();
    qRegisterMetaType<EnumProviderClass::ErrorInfoCode>();

    // QML reaches the names after importing Zv.Controller.EnumProvider 1.0; changing the module
    // name or version breaks those imports.
    qmlRegisterType<EnumProviderClass>("Zv.Controller.EnumProvider", 1, 0, "EnumProviderClass");
}
