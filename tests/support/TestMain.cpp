// The main of every test program: a headless QApplication around GoogleTest, on a screen the
// size of the smallest desktop the programs support (1366x768), so windows lay out as they do
// there, and with the rules the program's own application object keeps for every widget.
#include "common/ui/WidgetRules.h"

#include <QApplication>
#include <QTemporaryFile>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QTemporaryFile screens;
    QByteArray platform("offscreen");
    if (screens.open()) {
        screens.write(R"({"screens": [{"name": "Desktop", "x": 0, "y": 0, "width": 1366, "height": 768,
                          "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        screens.flush();
        platform += ":configfile=" + screens.fileName().toLocal8Bit();
    }
    qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    kevra::ui::InstallWidgetRules(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
