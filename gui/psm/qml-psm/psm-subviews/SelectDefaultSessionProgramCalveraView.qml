import QtQuick 2.15
import "../psm-page-items"

// Program choice of the Calvera devices.
PsmProgramChoice {
    programSet: 2
}
