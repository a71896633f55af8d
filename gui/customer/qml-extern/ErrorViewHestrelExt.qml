import QtQuick 2.15

// The current error of the external display on Hestrel studios.
ErrorScreenExt {
    hestrel: true
}
