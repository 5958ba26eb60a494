var x: Integer;
begin
  x := 1;
// expect error: endがありません[Block]
