# The pack: resources/ made into what the game loads. It lives in one folder beside the preset folders, so that every
# preset shares it; the script makes only what changed and takes a lock, so two presets may build at once.
set(QUARROW_PACK_DIR "${PROJECT_SOURCE_DIR}/build/pack" CACHE PATH "The folder the resource build writes")

# Debian's interpreter first: it is the one that python3-yaml installs into.
find_program(QUARROW_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(QUARROW_PYTHON python3 REQUIRED)

# Always out of date, so every build brings the pack up to date; with nothing changed that takes a few milliseconds.
add_custom_target(resources ALL
    COMMAND "${QUARROW_PYTHON}" -B "${PROJECT_SOURCE_DIR}/tools/pack.py" "${PROJECT_SOURCE_DIR}/resources"
            "${QUARROW_PACK_DIR}"
    VERBATIM)

if(QUARROW_TESTS)
    add_test(NAME pack COMMAND "${QUARROW_PYTHON}" -B -m unittest --quiet test_pack
             WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}/tools")
    # The graphics libraries that ./check preloads for the sanitised tests only slow down its many sox runs.
    set_tests_properties(pack PROPERTIES ENVIRONMENT_MODIFICATION "LD_PRELOAD=unset:")
endif()
