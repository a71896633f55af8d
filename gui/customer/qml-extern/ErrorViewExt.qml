import QtQuick 2.15

// The current error of the external display.
ErrorScreenExt {
    hestrel: false
}
