# The product file of the version lister (JXVersion): the suite's installed programs with the
# version each one's stamp carries, expected in the lister's own folder. Shipped with the other
# shared files, and written beside the lister of the build tree, which reads the same list.
# Its lines end in CR LF (NEWLINE_STYLE), the last one too: a last line without its end is not read.
set(JX_PRODUCT_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")
string(REPLACE "." ";" version_parts "${JX_PRODUCT_VERSION}")
set(text "[GENERAL]\nPRODUCT=Jexline\nBUILDNUMBER=${JX_PRODUCT_VERSION}\n[FILE]\n")
get_property(installed_programs GLOBAL PROPERTY JX_INSTALLED_PROGRAMS)
list(SORT installed_programs CASE INSENSITIVE)
foreach(program IN LISTS installed_programs)
  string(APPEND text "FILENAME=${program}\nFILEPATH=%APPPATH%\nFILEVERSION=${JX_PRODUCT_VERSION}\n")
  set(part_number 1)
  foreach(part IN LISTS version_parts)
    string(APPEND text "VER${part_number}=${part}\n")
    math(EXPR part_number "${part_number} + 1")
  endforeach()
endforeach()
set(JX_PRODUCT_FILE "${CMAKE_CURRENT_BINARY_DIR}/jxversion.ijx")
file(CONFIGURE OUTPUT "${JX_PRODUCT_FILE}" CONTENT "${text}" NEWLINE_STYLE CRLF)
install(FILES "${JX_PRODUCT_FILE}" DESTINATION "${JX_DATA_DIR}")
file(GENERATE OUTPUT "$<TARGET_FILE_DIR:JXVersion>/jxversion.ijx" INPUT "${JX_PRODUCT_FILE}" NEWLINE_STYLE CRLF)
