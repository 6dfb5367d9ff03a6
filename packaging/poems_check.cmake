# Run by CPack once the components are staged, before the packages are made: stops when
# the package qiming-poems would lack its poem database.
foreach(file IN LISTS CPACK_QIMING_POEMS_FILES)
  file(GLOB staged "${CPACK_TEMPORARY_DIRECTORY}/poems/*/share/qiming/${file}")
  if(NOT staged)
    message(FATAL_ERROR
      "\nqiming-poems: the poem database ${file} is missing, so the packages are not made.\n"
      "Build them with scripts/build-package.sh BUILD_DIR, which imports the chinese-poetry\n"
      "corpus first, or import it yourself with\n"
      "  scripts/build-poems.sh --force BUILD_DIR BUILD_DIR/package-poems\n"
      "(or set QIMING_POEMS_DIR to a folder holding ${file}) and run cpack again.\n")
  endif()
endforeach()
