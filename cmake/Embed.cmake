# Turns a file into a C++ source that defines `std::span<const uint8_t> NAME()`,
# so the program carries its pictures and fonts and reads no file at run time.
function(stakora_embed out_var name input)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/embedded/${name}.cpp")
  file(MAKE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/embedded")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND stakora-embed "${name}" "${input}" "${out}"
    DEPENDS stakora-embed "${input}"
    COMMENT "Embedding ${input}"
    VERBATIM)
  # Every embedded file names its data alike, so none shares a unity build.
  set_source_files_properties("${out}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()
