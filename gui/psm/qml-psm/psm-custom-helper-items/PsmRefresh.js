// Keeps service mode alive: every control of the service menu refreshes it while the
// user is logged in; logged out, nothing is sent.
function refresh() {
    if (kx30TelegramManager.isLoggedInPsm())
        kx30TelegramManager.enterAndRefreshPsmMode()
}
