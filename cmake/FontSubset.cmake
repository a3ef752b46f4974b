# The built-in fonts are cut down at build time to the characters the text
# engine can ask for, which are Latin-1 bytes, so any text the program draws
# looks exactly as with the whole fonts while the program carries a small
# part of them. This is the one list of those characters.
set(STAKORA_FONT_CHARACTERS "U+0000-00FF")

# Debian's fonttools does the cutting. Without it the build stops rather than
# carry the whole fonts unnoticed.
find_program(STAKORA_PYFTSUBSET pyftsubset NO_CMAKE_FIND_ROOT_PATH)
if(NOT STAKORA_PYFTSUBSET)
  message(FATAL_ERROR "pyftsubset was not found: the built-in fonts are cut down with it at build time. "
                      "Install Debian's fonttools package (scripts/deps does), or set STAKORA_PYFTSUBSET to it.")
endif()

# Writes the characters above of the font input to
# ${CMAKE_CURRENT_BINARY_DIR}/fonts/<name>.ttf and sets out_var to that path.
# Hinting stays, and with it every table FreeType reads to draw the glyphs
# as the whole font draws them. The text engine neither shapes nor kerns, so
# the layout tables go. The family names go too, as the Open Font License
# keeps a cut-down font from a reserved name such as "Liberation"; the
# copyright and licence records stay, as do the licence files shipped with
# the program.
function(stakora_subset_font out_var name input)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/fonts/${name}.ttf")
  file(MAKE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/fonts")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND "${STAKORA_PYFTSUBSET}" "${input}" "--output-file=${out}"
            "--unicodes=${STAKORA_FONT_CHARACTERS}"
            --hinting --notdef-glyph --notdef-outline
            --layout-features= --drop-tables+=GSUB,GPOS,GDEF,MATH,kern,FFTM
            --name-IDs=0,7,13,14 --name-languages=*
    DEPENDS "${input}" "${PROJECT_SOURCE_DIR}/cmake/FontSubset.cmake"
    COMMENT "Cutting ${input} down to the characters the program draws"
    VERBATIM)
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()
