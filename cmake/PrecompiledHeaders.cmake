# The Qt Widgets headers that the widget rooms (controls, accessible, window,
# startup) include most, precompiled once, in orfelka_controls, and reused by
# the others. Parsing Qt's headers was most of every such file's compile time;
# one shared header halves the CPU time of the program's build, which counts
# most where cores are few. The rooms below (catalogue, exercise, platform,
# style) have a few files each and start at once without one.
# ORFELKA_PRECOMPILE_HEADERS=OFF builds without it, as a check that every file
# includes what it uses.
option(ORFELKA_PRECOMPILE_HEADERS "Precompile the Qt Widgets headers of the widget rooms" ON)

set(orfelka_widget_headers
    <QAbstractButton> <QAccessible> <QAccessibleWidget> <QApplication> <QColor> <QCoreApplication> <QEvent>
    <QFont> <QGuiApplication> <QKeyEvent> <QLabel> <QList> <QMouseEvent> <QPalette> <QPlainTextEdit>
    <QPushButton> <QScrollArea> <QScrollBar> <QString> <QStringList> <QWidget> <QWindow>)

# orfelka_widget_headers(<target>): the precompiled headers for a widget room.
function(orfelka_widget_headers target)
    if(NOT ORFELKA_PRECOMPILE_HEADERS)
        return()
    endif()
    if(target STREQUAL "orfelka_controls")
        target_precompile_headers(${target} PRIVATE ${orfelka_widget_headers})
    else()
        target_precompile_headers(${target} REUSE_FROM orfelka_controls)
    endif()
endfunction()
