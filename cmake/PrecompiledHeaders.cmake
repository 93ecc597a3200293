# Precompiled Qt headers: the Qt headers that nearly every file includes are parsed once per build
# instead of once per file. A precompiled header serves only files compiled with the Qt module
# definitions it was made with (QT_WIDGETS_LIB, ...), and a core library must keep failing to
# build when a computation includes <QWidget>, so there are two, each made by one library and
# reused (REUSE_FROM) by every other target of its kind:
#   core     QtCore headers, made by tiskal_shell_core: the core libraries, the fuzz targets and
#            whatever else compiles against QtCore alone
#   widgets  the same with QtGui and QtWidgets headers, made by tiskal_shell_ui: the window
#            libraries, the program, the benchmarks and the test programs
# The test programs have a third one, with QtTest's headers (tests/CMakeLists.txt).
#
# tiskal_precompile_qt_headers(), called once every target is defined, gives each target of the
# project that has none yet the header its Qt modules call for: a new library or program needs
# nothing. -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without them.

set(TISKAL_PCH_CORE
    <QByteArray> <QDir> <QFile> <QFileInfo> <QList> <QObject> <QString> <QStringList> <QStringView>
    <algorithm> <cmath> <functional> <memory> <optional> <vector>)
set(TISKAL_PCH_WIDGETS
    <QApplication> <QCheckBox> <QComboBox> <QEvent> <QGridLayout> <QGroupBox> <QHBoxLayout> <QImage>
    <QLabel> <QLineEdit> <QPainter> <QPushButton> <QRadioButton> <QVBoxLayout> <QWidget>)

# tiskal_qt_modules(<out> <libraries...>): the Qt modules (Core, Gui, Widgets) whose definitions
# reach the files of a target linking these libraries: the libraries and, from them on, every
# library's usage requirements (not its link-only dependencies).
function(tiskal_qt_modules out)
    set(queue ${ARGN})
    set(seen)
    set(modules)
    while(queue)
        list(POP_FRONT queue library)
        if(NOT TARGET "${library}" OR library IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${library})
        if(library MATCHES "^Qt6?::(Core|Gui|Widgets)$")
            list(APPEND modules ${CMAKE_MATCH_1})
        endif()
        get_target_property(interface ${library} INTERFACE_LINK_LIBRARIES)
        if(interface)
            list(APPEND queue ${interface})
        endif()
    endwhile()
    set(${out} ${modules} PARENT_SCOPE)
endfunction()

# Every buildable target defined in `directory` and below.
function(_tiskal_targets_below directory out)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        _tiskal_targets_below(${subdirectory} below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(tiskal_precompile_qt_headers)
    target_precompile_headers(tiskal_shell_core PRIVATE ${TISKAL_PCH_CORE})
    target_precompile_headers(tiskal_shell_ui PRIVATE ${TISKAL_PCH_CORE} ${TISKAL_PCH_WIDGETS})
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        # Without the headers' times in it, a precompiled header restored by ccache is accepted
        # as it is, and so are the files compiled with it.
        target_compile_options(tiskal_shell_core PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
        target_compile_options(tiskal_shell_ui PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    endif()
    _tiskal_targets_below(${PROJECT_SOURCE_DIR} targets)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(own ${target} PRECOMPILE_HEADERS)
        get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$"
           OR own OR reused)
            continue()
        endif()
        get_target_property(libraries ${target} LINK_LIBRARIES)
        if(NOT libraries)
            continue()
        endif()
        tiskal_qt_modules(modules ${libraries})
        if("Widgets" IN_LIST modules)
            target_precompile_headers(${target} REUSE_FROM tiskal_shell_ui)
        elseif("Core" IN_LIST modules AND NOT "Gui" IN_LIST modules)
            target_precompile_headers(${target} REUSE_FROM tiskal_shell_core)
        endif()
    endforeach()
endfunction()
