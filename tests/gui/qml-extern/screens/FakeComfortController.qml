import QtQuick 2.15
import Zv.Controller.EnumProvider 1.0

// Stands in for the comfort controller: reported values and a record of the requests.
// Writing a property is a record that changes it; report() is a record, changed or not.
QtObject {
    id: fake

    signal valueReported(string property)

    property int audioSourceState: EnumProviderClass.AUDIOOFF
    property bool bluetooth: false
    property bool hasBluetooth: true
    property bool faceTanner: false
    property bool beautyLight: false
    property bool voiceGuide: false
    property bool aromaState: false
    property int faceFanLevel: 1
    property int bodyFanLevel: 1
    property int kalvorLevel: 1
    property int brumixIntensity: EnumProviderClass.BRUMIXOFF
    property bool voiceControlState: false
    property bool hasVoiceControl: true
    property var calls: []

    onAudioSourceStateChanged: valueReported("audioSourceState")
    onBluetoothChanged: valueReported("bluetooth")
    onFaceTannerChanged: valueReported("faceTanner")
    onBeautyLightChanged: valueReported("beautyLight")
    onVoiceGuideChanged: valueReported("voiceGuide")
    onAromaStateChanged: valueReported("aromaState")
    onFaceFanLevelChanged: valueReported("faceFanLevel")
    onBodyFanLevelChanged: valueReported("bodyFanLevel")
    onKalvorLevelChanged: valueReported("kalvorLevel")
    onBrumixIntensityChanged: valueReported("brumixIntensity")
    onVoiceControlStateChanged: valueReported("voiceControlState")

    function report(property, value) {
        if (fake[property] === value)
            valueReported(property)
        else
            fake[property] = value
    }

    function record(entry) {
        var list = calls
        list.push(entry)
        calls = list
    }
    function clear() { calls = [] }

    function setBluetooth(on) { record(["setBluetooth", on]) }
    function setAudioSourceState(v) { record(["setAudioSourceState", v]) }
    function setFaceTanner(on) { record(["setFaceTanner", on]) }
    function setBeautyLight(on) { record(["setBeautyLight", on]) }
    function setVoiceGuide(on) { record(["setVoiceGuide", on]) }
    function setAromaState(on) { record(["setAromaState", on]) }
    function setFaceFanLevel(v) { record(["setFaceFanLevel", v]) }
    function setBodyFanLevel(v) { record(["setBodyFanLevel", v]) }
    function setKalvorLevel(v) { record(["setKalvorLevel", v]) }
    function setBrumixIntensity(v) { record(["setBrumixIntensity", v]) }
    function setVoiceControlState(on) { record(["setVoiceControlState", on]) }
}
