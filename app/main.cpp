#include "version.h"
#include "window/frmtramela.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral(TRAMELA_NAME));
    QApplication::setApplicationVersion(QStringLiteral(TRAMELA_VERSION));

    frmtramela form;
    QApplication::setWindowIcon(form.windowIcon());
    form.show();
    return QApplication::exec();
}
