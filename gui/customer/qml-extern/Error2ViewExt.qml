import QtQuick 2.15

// The default device-not-ready screen of the external display.
StartScreenExt {
    variant: "default"
    deviceNotReady: true
}
