// The yardstick of the start-up benchmark: an empty Qt main window of Quillet's size that prints the same stamp as
// Quillet once it is shown and first activated. Whatever start-up costs beyond this is Quillet's own.
#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QMainWindow>

#include <cstdio>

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
    QApplication app(argc, argv);
    EmptyWindow window;
    window.setWindowTitle(QStringLiteral("Empty"));
    window.setFixedSize(591, 586);  // Quillet's client area
    window.show();
    return app.exec();
}
