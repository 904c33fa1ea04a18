# Writes OUT: a function that registers every window description in FILES with the toolkit.
separate_arguments(FILES)
set(body "")
foreach(f IN LISTS FILES)
  get_filename_component(form ${f} NAME_WE)
  file(RELATIVE_PATH rel ${ROOT} ${f})
  file(READ ${f} text)
  string(APPEND body "    app.addDescription(\"${form}\", \"${rel}\", R\"qvform(${text})qvform\");\n")
endforeach()
file(WRITE ${OUT}.tmp
"// Generated from src/forms at build time.\n#include \"forms/forms.h\"\n\nnamespace qv {\n\nvoid registerForms(tk::Application& app) {\n${body}}\n\n}  // namespace qv\n")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
