import QtQuick 2.15

// Stands in for the NFC controller; report(ok) announces a card result.
QtObject {
    property bool nfcReadSuccessfully: false
    signal nfcReadSuccessChanged()

    function report(ok) {
        nfcReadSuccessfully = ok
        nfcReadSuccessChanged()
    }
}
