import QtQuick 2.15

// The software versions of the device's bus nodes: more nodes than a page holds, with
// the language row at the end.
PsmPageShot {
    // One node: address, software id above 1500000, version.
    function node(address, id, major, minor) {
        return [address, 0x01, 0x00, id >> 8, id & 0xFF, 0x00, major, minor, 0x00]
    }

    entry: "deviceInfo"
    answers: [[96, [].concat(node(9, 4021, 12, 47), node(33, 3107, 2, 5), node(35, 3107, 2, 5),
                             node(129, 3302, 1, 14), node(147, 2911, 3, 2), node(149, 2950, 4, 11),
                             node(151, 2719, 1, 3), node(153, 3455, 2, 20), node(155, 3512, 1, 9),
                             node(157, 3620, 5, 1), node(161, 3781, 1, 0), node(193, 3890, 2, 2),
                             node(197, 4012, 3, 31), node(199, 4104, 1, 7), node(201, 10983, 24, 112),
                             node(203, 4230, 2, 0), node(243, 4377, 6, 18), node(249, 4401, 1, 1))]]
    subPage: "qrc:/qml-psm/psm-subviews/DeviceSoftwareInfoView.qml"
    subPageProperties: ({ objectName: "softwareInfo" })
}
