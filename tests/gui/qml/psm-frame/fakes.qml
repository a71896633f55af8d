import QtQml 2.15

// Stand-ins for what the service menu's frame reads and calls; tests set the values
// and read the counters.
QtObject {
    property QtObject kx30TelegramManager: QtObject {
        property string masterCode: "A0F1"
        property string nfcCardGroup: "0000"
        property bool loggedIn: false
        property bool loginView: true
        property bool internal: true
        property int enterCalls: 0
        property int stopCalls: 0
        property int factoryReads: 0
        property var loginViewCalls: []
        function isLoggedInPsm() { return loggedIn }
        function isPsmLoginView() { return loginView }
        function isInternalDisplay() { return internal }
        function enterAndRefreshPsmMode() { ++enterCalls }
        function stopPsmMode() { ++stopCalls }
        function requestFactoryOperationTelegram() { ++factoryReads }
        function setIsPsmLoginView(on) {
            loginView = on
            var calls = loginViewCalls
            calls.push(on)
            loginViewCalls = calls
        }
        function reset() {
            enterCalls = 0; stopCalls = 0; factoryReads = 0; loginViewCalls = []
            loginView = true; loggedIn = false; internal = true; masterCode = "A0F1"
        }
    }
    property QtObject deviceInfoControllerPsm: QtObject {
        property bool factoryOperationEnabled: false
    }
    property QtObject deviceInfoController: QtObject {
        property int variant: 0
        property string customerVariantString: ""
        function customerVariant() { return variant }
    }
}
