import QtQuick 2.15

// The hestrel start screen of the external display.
StartScreenExt {
    variant: "hestrel"
    deviceNotReady: false
}
