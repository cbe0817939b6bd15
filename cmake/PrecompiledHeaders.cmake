# The Qt Widgets headers that the widget rooms (controls, accessible, window,
# startup) include most, precompiled once and reused by all four. Parsing Qt's headers was most of every such file's compile time;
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

# The header is built by a target of its own, which runs no moc, so that it
# starts with the first compile instead of after the rooms' moc steps.
# orfelka_widget_headers(<target>): the widget room <target> uses it.
function(orfelka_widget_headers target)
    if(NOT ORFELKA_PRECOMPILE_HEADERS)
        return()
    endif()
    if(NOT TARGET orfelka_widget_headers)
        set(empty "${PROJECT_BINARY_DIR}/orfelka_widget_headers.cpp")
        file(CONFIGURE OUTPUT "${empty}" CONTENT "// The precompiled Qt Widgets headers alone.\n")
        add_library(orfelka_widget_headers OBJECT "${empty}")
        set_target_properties(orfelka_widget_headers PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
        target_link_libraries(orfelka_widget_headers PRIVATE Qt6::Widgets orfelka_warnings)
        target_precompile_headers(orfelka_widget_headers PRIVATE ${orfelka_widget_headers})
    endif()
    target_precompile_headers(${target} REUSE_FROM orfelka_widget_headers)
endfunction()
