// The yardsticks of the start-up benchmark, one program in two forms; both print the same stamp as Quillet once the
// window is shown and first activated.
//   quillet_empty_window              an empty main window of Quillet's size;
//   quillet_empty_window --one-label  the same window showing one line of text. This is the honest floor for any
//                                     window with text: drawing it loads fontconfig and Qt's font database, which
//                                     the empty window never does. Start-up goals are set against it.
#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>

#include <cstdio>
#include <cstring>

namespace {

class EmptyWindow : public QMainWindow {
protected:
    void changeEvent(QEvent* event) override
    {
        QMainWindow::changeEvent(event);
        if (!stamped_ && event->type() == QEvent::ActivationChange && isActiveWindow()) {
            stamped_ = true;
            if (qEnvironmentVariableIsSet("QUILLET_STARTUP_STAMP"))
                std::fprintf(stderr, "quillet: ready %lld\n",
                             static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        }
    }

private:
    bool stamped_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    const bool oneLabel = argc > 1 && std::strcmp(argv[1], "--one-label") == 0;
    QApplication app(argc, argv);
    EmptyWindow window;
    window.setWindowTitle(QStringLiteral("Empty"));
    window.setFixedSize(591, 586);  // Quillet's client area
    if (oneLabel)
        window.setCentralWidget(new QLabel(QStringLiteral("Mass / Volume  Calculation")));
    window.show();
    return app.exec();
}
