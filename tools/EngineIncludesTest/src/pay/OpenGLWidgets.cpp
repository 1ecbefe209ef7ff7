#include <QtOpenGLWidgets/QOpenGLWidget>
