var i: Integer;
begin
  i := (1 + 2;
end.
// expect error: 右括弧がありません
