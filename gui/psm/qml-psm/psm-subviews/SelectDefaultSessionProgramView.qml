import QtQuick 2.15
import "../psm-page-items"

// Program choice of every device but the Calvera (four programs on a four-program Tavoli).
PsmProgramChoice {
    programSet: deviceInfoController.isTavoli4Programs() ? 1 : 0
}
