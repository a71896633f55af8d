import QtQuick 2.15

// The calvera device-not-ready screen of the external display.
StartScreenExt {
    variant: "calvera"
    deviceNotReady: true
}
