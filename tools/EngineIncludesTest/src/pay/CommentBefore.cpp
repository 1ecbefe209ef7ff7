/* the widget */ #include <QtWidgets/QWidget>
