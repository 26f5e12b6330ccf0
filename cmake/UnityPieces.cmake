# Compiles a target's sources in unity pieces of a few files each, so that
# an edit of one file recompiles its piece and relinks, in seconds, instead
# of the whole target; each piece costs the first build a little. Sources
# already in a group of their own (UNITY_GROUP) keep it.
function(quorvane_unity_pieces target files_a_piece)
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
  get_target_property(sources ${target} SOURCES)
  set(index 0)
  foreach(source IN LISTS sources)
    get_source_file_property(group ${source} UNITY_GROUP)
    if(group)
      continue()
    endif()
    math(EXPR piece "${index} / ${files_a_piece}")
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${target}_piece${piece})
    math(EXPR index "${index} + 1")
  endforeach()
endfunction()
