// FocusChain: the order in which Tab walks a screen, set from one list of its controls.
// Bookkeepers enter whole documents from the keyboard, so Tab must follow the order the screen
// is filled in, not the order in which its widgets happen to be created.
//
// SetFocusChain gives each listed control its system name (the name refusals and tests find it
// by), chains the controls so that Tab walks them in the order given and Shift+Tab back, and
// puts the focus on the first, which therefore also has it when the screen opens (alone or as a
// child window of the main window). Controls a variant of the screen lacks (null) are left out;
// hidden and disabled ones keep their place and are skipped while so. A locked box, which takes
// no focus from Tab or a click, keeps its place too, so the focus a key moves into it (Enter in a
// code box goes to the name beside it) leaves it by Tab for the control listed after it.
// Controls the list leaves out follow the last listed one, in their previous order.
//
// Usage (at the end of the screen's construction, once every control exists):
//     ui::SetFocusChain({{"DocNo", DocNo}, {"TrDate", TrDate}, {"Grid", Grid}, {"Desc", Desc},
//                        {"CancelOption", CancelOption}, {"AddBttn", AddBttn}, SaveBttn});
// A control given without a name keeps the one it has.
#pragma once

#include <QList>
#include <QString>

class QAbstractItemView;
class QWidget;

namespace kevra::ui {

struct FocusStop {
    FocusStop(QWidget *control) : widget(control) {}
    FocusStop(const char *systemName, QWidget *control) : name(QString::fromLatin1(systemName)), widget(control) {}
    FocusStop(const QString &systemName, QWidget *control) : name(systemName), widget(control) {}
    QString name;
    QWidget *widget = nullptr;
};

void SetFocusChain(const QList<FocusStop> &stops);

// A list the user chooses a whole row from (a search list, a report's rows): read only, one row at
// a time, and Tab leaves it for the next control instead of stepping through its cells, which on
// a long list would keep the keyboard in it for good.
void ChooseWholeRows(QAbstractItemView *list);

} // namespace kevra::ui
