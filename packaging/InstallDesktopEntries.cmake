# Run by `cmake --install` (and so by CPack): writes the menu entries with the full path of their
# programs under the prefix installed to, and installs them. Given JX_ENTRY_SOURCES (the .desktop.in
# files), JX_ENTRY_STAGE (a folder of the build tree), JX_ENTRY_DESTINATION and JX_PROGRAM_FOLDER
# (the programs' folder, relative to the prefix unless absolute).

function(under_prefix path out)
  if(NOT IS_ABSOLUTE "${path}")
    set(path "${CMAKE_INSTALL_PREFIX}/${path}")
  endif()
  cmake_path(NORMAL_PATH path)
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

under_prefix("${JX_PROGRAM_FOLDER}" folder)
under_prefix("${JX_ENTRY_DESTINATION}" destination)

# Inside the quotes of an Exec line \ " ` $ are escaped with a backslash and % is doubled; every
# value of an entry then doubles its backslashes.
string(REPLACE "\\" "\\\\" JX_TRY_FOLDER "${folder}")
string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" JX_EXEC_FOLDER "${folder}")
string(REPLACE "\\" "\\\\" JX_EXEC_FOLDER "${JX_EXEC_FOLDER}")
string(REPLACE "%" "%%" JX_EXEC_FOLDER "${JX_EXEC_FOLDER}")

set(written "")
foreach(source IN LISTS JX_ENTRY_SOURCES)
  get_filename_component(name "${source}" NAME_WLE)
  configure_file("${source}" "${JX_ENTRY_STAGE}/${name}" @ONLY)
  list(APPEND written "${JX_ENTRY_STAGE}/${name}")
endforeach()
file(INSTALL DESTINATION "${destination}" TYPE FILE FILES ${written})
