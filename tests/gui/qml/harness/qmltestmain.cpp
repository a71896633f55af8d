// The main of every QML test program: the set-up named by kx30_add_qml_test, then all
// tst_*.qml files of the test's folder.
#include <QtQuickTest>

#include "qmltestsetup.h"

int main(int argc, char **argv)
{
    Kx30QmlTestSetup setup(QStringLiteral(KX30_QML_TEST_SETUP), QStringLiteral(KX30_QML_TEST_DISPLAY),
                           KX30_QML_TEST_THEME, QStringLiteral(KX30_QML_TEST_DIR));
    const int failed = quick_test_main_with_setup(argc, argv, KX30_QML_TEST_NAME, KX30_QML_TEST_DIR, &setup);
    if (failed == 0 && Kx30QmlTestSetup::strayWarnings() > 0)
        return 1;
    return failed;
}
