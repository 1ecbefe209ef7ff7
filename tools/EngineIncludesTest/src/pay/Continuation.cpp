#include \
<QtWidgets/QWidget>
