import QtQuick 2.15

// A sub-page of "Sound" with every one of its paragraphs answered: long Bluetooth
// names, the studio channels in BCD, negative and full-range tone values.
PsmPageShot {
    // Latin-1 text as a fixed field of n bytes, padded with zero bytes.
    function field(text, n) {
        var bytes = []
        for (var i = 0; i < n; ++i)
            bytes.push(i < text.length ? text.charCodeAt(i) : 0)
        return bytes
    }

    entry: "sound"
    subPageGetsPage: true
    answers: [[40, [0x3C]], [41, [0x37]], [42, [0x28]], [177, [0x46]], [43, [0x50]], [219, [0x03]],
              [218, [0x01]], [158, [0x07]], [45, [0x10]], [46, [0x00]], [220, [0x03]], [221, [0x0C]],
              [108, [0x5A]], [398, [0xCE]], [401, [0x14]], [110, [0x4B]], [223, [0xF4]], [224, [0x0A]],
              [109, [0x64]], [399, [0x29]], [402, [0xEC]], [155, [0x55]], [400, [0xFB]], [403, [0x00]],
              [344, field("MWSW", 4)], [54, [0x0C]], [326, field("WELLNESSOASE-MITT", 18)],
              [345, field("MWSWWELLNESSOASE12", 18)], [98, [0x00, 0x00, 0x02, 0x00]], [406, [0x00, 0x04]]]
}
