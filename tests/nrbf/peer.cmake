# Builds the reference-runtime peer (Mono's BinaryFormatter) and has it write its streams, so that
# test_nrbf can hold the codec against them.
find_program(MURKMOOR_MCS mcs)
find_program(MURKMOOR_MONO mono)
if(TARGET test_nrbf)
  if(MURKMOOR_MCS AND MURKMOOR_MONO)
    set(peer_dir ${PROJECT_BINARY_DIR}/nrbf_peer)
    file(GLOB peer_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/peer/*.cs)
    # The assembly is named as the game's code library, so its classes carry that library name.
    add_custom_command(
      OUTPUT ${peer_dir}/streams.stamp
      COMMAND ${CMAKE_COMMAND} -E make_directory ${peer_dir}/streams
      COMMAND ${MURKMOOR_MCS} -nologo -warnaserror -out:${peer_dir}/Assembly-CSharp.exe ${peer_sources}
      COMMAND ${MURKMOOR_MONO} ${peer_dir}/Assembly-CSharp.exe write-all ${peer_dir}/streams
      COMMAND ${CMAKE_COMMAND} -E touch ${peer_dir}/streams.stamp
      DEPENDS ${peer_sources}
      COMMENT "Building the MS-NRBF reference peer and its streams"
      VERBATIM)
    add_custom_target(nrbf_peer DEPENDS ${peer_dir}/streams.stamp)
    add_dependencies(test_nrbf nrbf_peer)
    target_compile_definitions(test_nrbf PRIVATE NRBF_PEER_DIR="${peer_dir}"
                                                 NRBF_MONO="${MURKMOOR_MONO}")
  else()
    message(WARNING "mcs or mono not found: the MS-NRBF peer tests will fail (scripts/setup.sh installs them)")
  endif()
endif()
