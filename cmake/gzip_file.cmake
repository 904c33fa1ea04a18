# qv_gzip(SOURCE OUTPUT): OUTPUT made from SOURCE with gzip -9n (no name or time stamp in the
# header, so the same text always gives the same bytes), as man pages and Debian's documentation
# are kept.
function(qv_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND gzip -9nc ${source} > ${output}
    DEPENDS ${source}
    COMMENT "Compressing ${source}")
endfunction()
