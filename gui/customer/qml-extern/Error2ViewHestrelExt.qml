import QtQuick 2.15

// The hestrel device-not-ready screen of the external display.
StartScreenExt {
    variant: "hestrel"
    deviceNotReady: true
}
