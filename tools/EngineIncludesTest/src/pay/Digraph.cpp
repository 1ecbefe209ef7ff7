%:include <QtWidgets/QWidget>
