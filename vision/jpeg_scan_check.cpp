#include "vision/jpeg_scan_check.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace sudoku::vision {

namespace {

struct TErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    bool dataRanOut = false;
};

[[noreturn]] void onError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<TErrors *>(info->err)->jump, 1);
}

// warnings are counted, never printed: the entropy decoder meeting the end of
// the data inside a scan is the one that means pixels are missing (a missing
// end marker alone only gives "premature end of JPEG file")
void onMessage(j_common_ptr info, int level)
{
    if (level < 0 && info->err->msg_code == JWRN_HIT_MARKER)
        reinterpret_cast<TErrors *>(info->err)->dataRanOut = true;
}

// apart so that no object with a destructor lives between setjmp and longjmp
bool decodeAll(jpeg_decompress_struct &info, TErrors &errors, const std::uint8_t *data, std::size_t size,
               std::vector<JSAMPLE> &row)
{
    if (setjmp(errors.jump))
        return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        return false;
    info.scale_num = 1;
    info.scale_denom = 8;
    info.dct_method = JDCT_IFAST;
    info.do_fancy_upsampling = FALSE;
    jpeg_calc_output_dimensions(&info);
    row.resize(std::size_t(info.output_width) * info.output_components);
    jpeg_start_decompress(&info);
    JSAMPROW rows[] = {row.data()};
    while (info.output_scanline < info.output_height && !errors.dataRanOut)
        if (jpeg_read_scanlines(&info, rows, 1) != 1)
            return false;
    return !errors.dataRanOut;
}

} // namespace

bool jpegDataWhole(const std::uint8_t *data, std::size_t size)
{
    jpeg_decompress_struct info{};
    TErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = onError;
    errors.manager.emit_message = onMessage;
    std::vector<JSAMPLE> row;
    const bool whole = decodeAll(info, errors, data, size, row);
    jpeg_destroy_decompress(&info);
    return whole;
}

} // namespace sudoku::vision
