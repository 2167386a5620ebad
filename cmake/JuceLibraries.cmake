# Compiles the JUCE modules we use once per build tree, as three static libraries:
# juce_headless (core, events, data structures) for the model and the link, juce_midi
# (audio basics, audio devices: MIDI ports through ALSA, no window) for the control surface,
# and juce_gui (graphics, gui) for everything that draws.
# Debian's JUCE uses the system zlib, libpng and libjpeg instead of bundled copies.

set(ZENTA_JUCE_MODULES_DIR "/usr/share/juce/modules" CACHE PATH "JUCE modules folder")
if(NOT EXISTS "${ZENTA_JUCE_MODULES_DIR}/juce_core/juce_core.h")
    message(FATAL_ERROR "JUCE modules not found in ${ZENTA_JUCE_MODULES_DIR} (apt-get install juce-modules-source)")
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
pkg_check_modules(ZENTA_MIDI_DEPS REQUIRED IMPORTED_TARGET alsa)
if(ZENTA_BUILD_GUI)
    pkg_check_modules(ZENTA_GUI_DEPS REQUIRED IMPORTED_TARGET freetype2 fontconfig libpng libjpeg)
endif()

function(zenta_add_juce_library target)
    set(sources)
    set(available)
    foreach(module IN LISTS ARGN)
        list(APPEND sources "${ZENTA_JUCE_MODULES_DIR}/${module}/${module}.cpp")
        list(APPEND available "JUCE_MODULE_AVAILABLE_${module}=1")
    endforeach()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} SYSTEM PUBLIC "${ZENTA_JUCE_MODULES_DIR}")
    target_compile_definitions(${target} PUBLIC
        ${available}
        JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
        JUCE_STANDALONE_APPLICATION=1
        JUCE_USE_CURL=0
        JUCE_WEB_BROWSER=0
        JUCE_LOAD_CURL_SYMBOLS_LAZILY=0
        JUCE_MODAL_LOOPS_PERMITTED=1
        JUCE_DISPLAY_SPLASH_SCREEN=0
        JUCE_USE_DARK_SPLASH_SCREEN=1
        JUCE_ALSA=1
        JUCE_JACK=0
        JUCE_INCLUDE_PNGLIB_CODE=0
        JUCE_INCLUDE_JPEGLIB_CODE=0
        JUCE_INCLUDE_ZLIB_CODE=0
        JUCE_USE_XRANDR=1
        JUCE_USE_XINERAMA=1
        JUCE_USE_XSHM=1
        JUCE_USE_XRENDER=0
        JUCE_USE_XCURSOR=1
        $<IF:$<CONFIG:Debug>,DEBUG=1 _DEBUG=1,NDEBUG=1>)
    # JUCE's own sources are not ours to warn about.
    target_compile_options(${target} PRIVATE -w)
    target_compile_features(${target} PUBLIC cxx_std_20)
endfunction()

zenta_add_juce_library(juce_headless juce_core juce_events juce_data_structures)
target_link_libraries(juce_headless PUBLIC Threads::Threads ZLIB::ZLIB ${CMAKE_DL_LIBS} rt)

zenta_add_juce_library(juce_midi juce_audio_basics juce_audio_devices)
target_link_libraries(juce_midi PUBLIC juce_headless PkgConfig::ZENTA_MIDI_DEPS)

if(ZENTA_BUILD_GUI)
    zenta_add_juce_library(juce_gui juce_graphics juce_gui_basics juce_gui_extra)
    target_link_libraries(juce_gui PUBLIC juce_midi PkgConfig::ZENTA_GUI_DEPS)
endif()
