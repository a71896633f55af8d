import QtQuick 2.15

// The calvera start screen of the external display.
StartScreenExt {
    variant: "calvera"
    deviceNotReady: false
}
