/*
 * Sends real Tab presses to whichever widget has the focus and notes a name after each. Everything
 * depends on the application's current focus, so a window must hold it before a walk starts.
 */
#include "support/FocusWalk.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace kevra::test {

QString focusedControl()
{
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        // Qt names the parts of its compound widgets "qt_...".
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
        // The window's own name still counts, but the search doesn't climb into the window that
        // owns a dialog.
        if (w->isWindow())
            break;
    }
    return QString();
}

QStringList tabWalk(int steps, bool backwards)
{
    QStringList names;
    for (int i = 0; i < steps; ++i) {
        // The starting control is noted before any key, so 3 steps press Tab twice.
        if (i > 0) {
            QWidget *focus = QApplication::focusWidget();
            if (!focus)
                break;
            QTest::keyClick(focus, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                            backwards ? Qt::ShiftModifier : Qt::NoModifier);
        }
        names.append(focusedControl());
    }
    return names;
}

std::string names(const QStringList &list)
{
    return list.join(QStringLiteral(", ")).toStdString();
}

} // namespace kevra::test
