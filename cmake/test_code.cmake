# The tests' own code (the folders named tests/ and testing/) is built for
# speed of building: its files are compiled a few at a time as one (a unity
# build), which reads GoogleTest's and the libraries' headers and makes their
# templates once, not in every file, and without optimisation, since it holds
# the tables and checks, a few calls each. The code under test keeps its build
# type's optimisation, so the checks are the same. A test file's names at
# namespace scope must therefore differ from those of the other test files of
# its target, as a header's would. Such a target has SUNRISE_TEST_CODE set.

# sunrise_build_test_code_quickly(): after every folder has made its targets.
function(sunrise_build_test_code_quickly)
  set(folders ${PROJECT_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(below DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${below})
    if(NOT folder MATCHES "/(tests|testing)$")
      continue()
    endif()
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$")
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON SUNRISE_TEST_CODE ON)
        target_compile_options(${target} PRIVATE -O0)
      endif()
    endforeach()
  endwhile()
endfunction()
